/*
 * Fetches the configuration and hands its values on: numbers to the public fields, an address to
 * the text strings, a version to the popup. A value is a string, either plain or a list of rules
 * from which getParameterValue picks by platform and running version. A setting that is missing or
 * not a string changes nothing, so the built-in numbers survive a partial reply.
 */
#include "core/config/parameters_manager.h"

#include <optional>

#include "base/text/convert.h"
#include "base/text/split.h"
#include "core/app_delegate.h"
#include "core/localization/text_strings_manager.h"
#include "core/platform/device.h"

namespace zorvic {
namespace {

constexpr std::string_view kRuleStart = "param(";
constexpr std::string_view kAll = "all";

struct Rule {
    std::string version;
    std::string value;
};

// Removes the first occurrence only, and tells whether there was one.
bool eraseFirst(std::string& text, std::string_view part) {
    const size_t at = text.find(part);
    if (at != text.npos) text.erase(at, part.size());
    return at != text.npos;
}

// Nothing for a rule that is malformed or for another platform.
std::optional<Rule> parseRule(std::string text) {
    // Takes off the wrapper: "param(android,2.0,8)" becomes "android,2.0,8". Text without the
    // wrapper goes on to the same check.
    if (eraseFirst(text, kRuleStart)) eraseFirst(text, ")");
    const auto parts = Utils::getPartedStringBy(text, ",");
    // Exactly three parts are needed, so a rule's value cannot contain a comma.
    if (parts.size() != 3 || (parts[0] != "android" && parts[0] != kAll)) return std::nullopt;
    return Rule{parts[1], parts[2]};
}

// No value means the setting is absent and the caller skips it. Rules of which none fits give an
// empty string, which is still passed on as a value.
std::optional<std::string> resolve(Json parameter) {
    if (!parameter.isString()) return std::nullopt;
    return ParametersManager::getParameterValue(parameter.asString());
}

}  // namespace

ParametersManager* ParametersManager::getInstance() {
    // Never deleted, so a late reply can still use the `this` it holds.
    static auto* instance = new ParametersManager;
    return instance;
}

void ParametersManager::requestParameters(OnDone onSuccess, OnError onError) {
    // The settings are stored before onSuccess runs, so the caller can read them there.
    const auto onReply = [this, onSuccess = std::move(onSuccess)](Json reply) {
        onHttpRequestParameters(reply);
        callIfSet(onSuccess);
    };
    fetchJson(ApiRequest("/api/apps/config.php").forAnyAccount(), onReply, std::move(onError));
}

void ParametersManager::onHttpRequestParameters(Json reply) {
    if (const auto url = resolve(reply["TextStrings"])) TextStringsManager::getInstance()->resFileUrlDownloaded(*url);
    if (const auto version = resolve(reply["MinVersion"])) appDelegate().showMinVersionPopup(*version);

    // Pairs each setting's name with the field it fills; a new number needs just a field and a row
    // here.
    const std::pair<const char*, int*> numbers[] = {
        {"TestCheckProb", &testCheckProbability},          {"Goal_Viriruvuruzs_Day_Paid", &videoGoal.day},
        {"Goal_Viriruvuruzs_Week_Paid", &videoGoal.week},  {"Goal_Grammar_Day_Paid", &grammarGoal.day},
        {"Goal_Grammar_Week_Paid", &grammarGoal.week},     {"Goal_Audiozorvics_Day_Paid", &audioGoal.day},
        {"Goal_Audiozorvics_Week_Paid", &audioGoal.week},  {"Goal_TrainWords_Week_Paid", &trainWordsGoal.week},
        {"Goal_TrainWords_Day_Paid", &trainWordsGoal.day}, {"Goal_Test_Weeks", &testIntervalWeeks},
    };
    for (const auto& [name, number] : numbers) {
        if (const auto value = resolve(reply[name])) *number = ZorvicStringUtils::leadingInt(*value);
    }
}

// A rule for the running version wins wherever it stands; otherwise the first one for all versions
// counts. Of "param(all,all,5);param(android,2.0,8)" version 2.0 gets 8 and version 2.1 gets 5.
std::string ParametersManager::getParameterValue(const std::string& value) {
    if (value.find(kRuleStart) == value.npos) return value;
    const std::string runningVersion = DeviceInfo::getApplicationVersion();
    std::optional<std::string> forAllVersions;
    for (const std::string& text : Utils::getPartedStringBy(value, ";")) {
        const auto rule = parseRule(text);
        if (!rule) continue;
        if (rule->version == runningVersion) return rule->value;
        if (rule->version == kAll && !forAllVersions) forAllVersions = rule->value;
    }
    return forAllVersions.value_or("");
}

}  // namespace zorvic
