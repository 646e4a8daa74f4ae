/*
 * Lists languages from file names, loads the texts of the selected one into a table and answers
 * lookups from it, with the English table behind. initManager fills _languages from the shipped
 * folder and then the downloads, and loadLanguage sets the tables through createLocalization. For
 * updates, requestLanguagesList compares versions, requestLanguage fetches a newer file, and
 * storeLanguage writes it, lists it and reloads it if it is current. The selected code lives in
 * KeyValues; _currentLanguage is the code that really got loaded, and the one data member behind
 * the mutex.
 */
#include "core/localization/localization_api_manager.h"

#include <algorithm>

#include "base/files.h"
#include "base/format.h"
#include "base/log.h"
#include "base/text/ascii.h"
#include "base/text/convert.h"
#include "base/text/split.h"
#include "core/api/account_generation.h"
#include "core/platform/device.h"
#include "core/user/zorvic_english_api_manager.h"
#include "engine/platform/device.h"
#include "engine/storage/key_values.h"
#include "engine/storage/paths.h"

namespace zorvic {
namespace {

using Language = LocalizationAPIManager::LanguageListElement;
using ZorvicStringUtils::leadingInt;

constexpr const char* kEnglish = "en";
constexpr const char* kRussian = "ru";
constexpr const char* kShippedLanguages[] = {"ru", "en", "ar", "es", "fr", "hi", "id",
                                             "ja", "ko", "pt", "th", "tr", "vi"};
constexpr const char* kShippedFolder = "localizations";
constexpr std::string_view kFileExtension = ".json";
constexpr const char* kNamespace = "main_app";
constexpr const char* kSelectedLanguageKey = "selected_language_v2";
constexpr const char* kOldSelectedLanguageKey = "selected_language";
constexpr size_t kPluralForms = 3;

std::function<void(const std::string&)> missingKeyHandler;

std::string downloadsFolder() {
    return Paths::writable() + "downloaded_localizations";
}

std::string fileNameOf(const Language& language) {
    // French in version 12 and public gives fr_12_1.json, which addLanguageToListFromPath takes
    // apart again. The version and status are read back from the name, not from the texts.
    return formatText("%s_%d_%d", language.code.c_str(), language.updated, language.status).append(kFileExtension);
}

// A code becomes part of file names, here and in the cache.
bool isWellFormedCode(const std::string& code) {
    // Underscores are ruled out because they separate the parts of a file name, dots and slashes
    // because they could lead to another folder: pt-BR passes, pt_BR does not.
    return !code.empty() &&
           std::ranges::all_of(code, [](char c) { return ascii::isLetter(c) || ascii::isDigit(c) || c == '-'; });
}

bool isOffered(const Language& language) {
    // Asked again at lookups, since the user can change after the list was built.
    return language.status == Language::kPublic || currentUser().isAdmin;
}

std::vector<Language> parseListElements(Json list) {
    std::vector<Language> languages;
    for (const auto& [code, details] : list.members()) {
        if (!details.view().isObject() || !isWellFormedCode(code)) continue;
        languages.push_back({code, details["updated"].asInt(), details["status"].asBool() ? Language::kPublic : 0});
    }
    return languages;
}

// Versions that had the old key spoke Russian only.
void migrateSelectedLanguage() {
    if (KeyValues::getString(kOldSelectedLanguageKey).empty()) return;
    KeyValues::setString(kSelectedLanguageKey, kRussian);
    // Emptied, so that a later start doesn't put Russian over a newer choice.
    KeyValues::setString(kOldSelectedLanguageKey, "");
}

}  // namespace

std::string tr(const std::string& key) {
    return LocalizationAPIManager::getInstance()->getString(key);
}

std::string currentLanguage() {
    return LocalizationAPIManager::getInstance()->currentLanguage();
}

LocalizationAPIManager* LocalizationAPIManager::getInstance() {
    static auto* instance = new LocalizationAPIManager;
    return instance;
}

LocalizationAPIManager::LocalizationAPIManager() {
    initManager();
}

void LocalizationAPIManager::deleteInstance() {
    // An empty choice makes initManager pick one by the device.
    KeyValues::setString(kSelectedLanguageKey, "");
    getInstance()->initManager();
}

void LocalizationAPIManager::initManager() {
    _languages.clear();
    _defaultTable.clear();
    files::createDirectories(downloadsFolder());
    for (const char* code : kShippedLanguages) {
        // Version 0, so a downloaded file with a higher one takes the place of the shipped texts.
        addLanguageToListFromPath(kShippedFolder, fileNameOf({code, 0, Language::kPublic}));
    }
    for (const std::string& name : files::list(downloadsFolder())) addLanguageToListFromPath(downloadsFolder(), name);

    migrateSelectedLanguage();
    // The list must be complete by now, since the choice is checked against it.
    if (KeyValues::getString(kSelectedLanguageKey).empty()) {
        KeyValues::setString(kSelectedLanguageKey, chooseDefaultLanguage());
    }
    loadLanguage(KeyValues::getString(kSelectedLanguageKey));
}

void LocalizationAPIManager::setMissingKeyHandler(std::function<void(const std::string&)> handler) {
    missingKeyHandler = std::move(handler);
}

std::string LocalizationAPIManager::chooseDefaultLanguage() const {
    const std::string info = DeviceInfo::getLanguageInfo();
    // A ru or RU anywhere in the device's information decides for Russian, before the language
    // code is looked at.
    const bool knowsRussian = info.find("ru") != info.npos || info.find("RU") != info.npos;
    const std::string candidate = knowsRussian ? kRussian : Device::getLanguageCode();
    return isPossibleLanguage(candidate) ? candidate : kEnglish;
}

const Language* LocalizationAPIManager::findLanguage(const std::string& code) const {
    // The result points into _languages, so it holds only until the list changes.
    const auto found = std::ranges::find(_languages, code, &Language::code);
    return found == _languages.end() ? nullptr : &*found;
}

void LocalizationAPIManager::addLanguageToListFromPath(const std::string& folder, const std::string& fileName) {
    const size_t extension = fileName.find(kFileExtension);
    if (extension == fileName.npos) return;
    // fr_12_1.json becomes fr, 12 and 1. Names with another number of parts are left out.
    const auto parts = Utils::getPartedStringBy(std::string(fileName).erase(extension, kFileExtension.size()), "_");
    if (parts.size() != 3 || !isWellFormedCode(parts[0])) return;
    addLanguageToList({parts[0], leadingInt(parts[1]), leadingInt(parts[2]), folder + "/" + fileName});
}

void LocalizationAPIManager::addLanguageToList(const Language& language) {
    if (!isOffered(language)) return;
    const auto listed = std::ranges::find(_languages, language.code, &Language::code);
    if (listed == _languages.end()) {
        _languages.push_back(language);
    } else if (listed->updated < language.updated) {
        // A version 15 over a downloaded 12 deletes the file of 12; a shipped file is left alone.
        // With equal versions the listed one stays.
        if (listed->path.starts_with(downloadsFolder())) files::remove(listed->path);
        *listed = language;
    }
}

std::vector<Language> LocalizationAPIManager::getPossibleLanguages() const {
    std::vector<Language> offered;
    std::ranges::copy_if(_languages, std::back_inserter(offered), isOffered);
    return offered;
}

bool LocalizationAPIManager::isPossibleLanguage(const std::string& code) const {
    const Language* language = findLanguage(code);
    return language && isOffered(*language);
}

std::string LocalizationAPIManager::currentLanguage() const {
    const std::lock_guard lock(_languageMutex);
    return _currentLanguage;
}

void LocalizationAPIManager::setSelectedLanguage(const std::string& code) {
    // The cache names its files after the language, so a reply in the old one must not reach it.
    if (code != currentLanguage()) AccountGeneration::advance();
    KeyValues::setString(kSelectedLanguageKey, code);
    loadLanguage(code);
}

void LocalizationAPIManager::loadLanguage(const std::string& code) {
    // Read before the lock is taken, so that other threads don't wait for the disk. A language
    // that can't be loaded gives an empty code and table, and English answers the lookups.
    Localization loaded = createLocalization(code);
    _currentTable = std::move(loaded.table);
    // When English is selected, _currentTable has it already.
    if (code != kEnglish) _defaultTable = createLocalization(kEnglish).table;
    const std::lock_guard lock(_languageMutex);
    _currentLanguage = std::move(loaded.code);
}

LocalizationAPIManager::Localization LocalizationAPIManager::createLocalization(const std::string& code) const {
    if (!isPossibleLanguage(code)) return {};
    // isPossibleLanguage has just found the code, so the pointer is not null.
    const std::string text = Paths::readResource(findLanguage(code)->path).value_or("");
    if (text.empty()) return {};

    const JsonValue file = JsonValue::parseOrNull(text);
    Table table;
    for (const auto& [key, entry] : file[kNamespace].members()) {
        // Empty texts are kept, as getString tells them from missing ones.
        if (entry["val"].isString()) table.emplace(key, entry["val"].asString());
    }
    return {code, std::move(table)};
}

std::string LocalizationAPIManager::getString(const std::string& key) const {
    const bool isAdmin = currentUser().isAdmin;
    const auto own = _currentTable.find(key);
    const bool isListed = own != _currentTable.end();
    // A text may be empty on purpose; only administrators, who look for gaps, see something in its place.
    if (isListed && (!own->second.empty() || !isAdmin)) return own->second;

    // Reached when the key is missing, or when its text is empty and an administrator asks. For an
    // empty text the administrator sees the English one, or KEY_title if the key is title and
    // English has no text either.
    const auto english = _defaultTable.find(key);
    if (english != _defaultTable.end() && !english->second.empty()) return english->second;
    if (isListed) return "KEY_" + key;
    // A key that English lists with an empty text is not reported.
    if (english == _defaultTable.end()) callIfSet(missingKeyHandler, key);
    return isAdmin ? "KEY_NOT_FOUND_ERROR" : "";
}

std::vector<std::string> LocalizationAPIManager::getPluralString(const std::string& key) const {
    auto forms = Utils::getPartedStringBy(getString(key), "##");
    // day##days gives two forms and is filled up with an empty third, so indexes 0 to 2 can be
    // used; four forms stay four.
    forms.resize(std::max(forms.size(), kPluralForms));
    return forms;
}

void LocalizationAPIManager::sendSelectedLanguage(OnDone onSuccess, OnError onError) const {
    // onError is copied, not moved, because the request below needs it too.
    const auto onReply = [onSuccess = std::move(onSuccess), onError](Json reply) {
        if (!reply["success"].asBool()) return callIfSet(onError);
        ZorvicEnglishAPIManager::getInstance()->requestUserInfo(onSuccess, onError, currentUserId());
    };
    fetchJson(ApiRequest("/api/i18n/setLangMobile.php").param("lang", currentLanguage()), onReply, onError);
}

void LocalizationAPIManager::requestLanguagesList() {
    fetchJson(ApiRequest("/api/i18n/lang_list.php").forAnyAccount(), [this](Json reply) {
        for (const Language& remote : parseListElements(reply)) {
            const Language* local = findLanguage(remote.code);
            // With version 12 here, a 15 is fetched and a 12 is not.
            if (isOffered(remote) && (!local || local->updated < remote.updated)) requestLanguage(remote);
        }
    });
}

void LocalizationAPIManager::requestLanguage(const Language& language) {
    fetch(ApiRequest("/api/i18n/get_lang.php").param("l", language.code).param("n", kNamespace).forAnyAccount(),
          [this, language](const HttpResponse& response) {
              if (response.isOk()) storeLanguage(language, response.body);
          });
}

void LocalizationAPIManager::storeLanguage(Language language, const std::string& text) {
    // Checked before anything is written, so that an unfit reply can't replace good texts.
    if (!JsonValue::parseOrNull(text)[kNamespace].isObject()) return;
    language.path = downloadsFolder() + "/" + fileNameOf(language);
    // The file must be there before it is listed, since addLanguageToList deletes the older one
    // and the reload reads the new.
    if (!files::write(language.path, text)) return;
    addLanguageToList(language);
    if (language.code == currentLanguage()) loadLanguage(language.code);
}

void LocalizationAPIManager::requestAddLabel(const std::string& label, const std::string& field,
                                             const std::string& value) const {
    if (!currentUser().isAdmin) return;
    ApiRequest request("/api/i18n/add_label.php");
    request.field("namespace", kNamespace).field("label", label).field(percentEncode(field), value).queued();
    fetch(request, [](const HttpResponse& response) { logMessage("%s", response.body.c_str()); });
}

}  // namespace zorvic
