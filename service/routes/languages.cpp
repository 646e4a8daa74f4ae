// Interface languages: their versions and texts, the user's choice, and administrators' reports of missing texts.
// A language is the file that the app ships with, version 0, plus the edits since; each edit is a new version.
#include "service/state/languages.h"

#include <fstream>
#include <sstream>

#include "service/frame/site.h"
#include "service/routes/features.h"
#include "service/state/users.h"

namespace zorvic::service {
namespace {

// The same name is the group in the shipped file, the value that a request must send in "n", and
// the key of the reply.
constexpr const char* kTextGroup = "main_app";

// shippedTexts builds a file name from the code, so languageTexts gets its code through this check
// first.
std::string languageIn(Call& call, std::string_view field) {
    std::string code = call.text(field);
    if (!isLanguage(code)) throw Refusal{kNotFound, "no such language"};
    return code;
}

Reply listLanguages(Call& call) {
    Value list;
    for (const std::string_view code : kLanguages) {
        // The version is the number of edits, so rows must only be added. Two edits of the same
        // key make version 2, and removing a row would turn the version back.
        const Value version = call.db.value("SELECT COUNT(*) FROM text_edits WHERE language = ?", {code});
        list.set(code, Object{{"status", true}, {"updated", version}});
    }
    return list;
}

Value shippedTexts(Call& call, const std::string& code) {
    std::ostringstream content;
    // A file that cannot be opened adds no characters to the stream. Text that does not parse is
    // replaced by an empty Value instead of stopping the request here.
    content << std::ifstream(call.site.options().resourceFolder + "/localizations/" + code + "_0_1.json").rdbuf();
    const Value file = Value::parse(content.str()).value_or(Value());
    return file[kTextGroup].members();
}

Reply languageTexts(Call& call) {
    const std::string code = languageIn(call, "l");
    if (call.text("n") != kTextGroup) throw Refusal{kNotFound, "no such group of texts"};
    Value texts = shippedTexts(call, code);
    // Edits are laid over the shipped texts in the order in which they were made, so the latest
    // edit of a key wins.
    for (const Value& edit : call.db.rows("SELECT * FROM text_edits WHERE language = ? ORDER BY rowid", {code})) {
        texts.set(edit["key"].text(), Object{{"val", edit["text"]}});
    }
    return Object{{kTextGroup, std::move(texts)}};
}

Reply chooseLanguage(Call& call) {
    const std::string code = call.text("lang");
    // An unknown code is answered with success false here, where languageIn would refuse the call.
    if (!isLanguage(code)) return Object{{"success", false}};
    call.db.run("UPDATE users SET language = ? WHERE id = ?", {code, call.userOrGuest()});
    return Object{{"success", true}};
}

Reply reportLabel(Call& call) {
    if (!loadUser(call.db, call.user()).admin) throw Refusal{kForbidden, "for administrators only"};
    // The label is the primary key, so a new report of it replaces the earlier one. The whole
    // request body is kept as the report.
    call.db.run("INSERT OR REPLACE INTO reported_labels VALUES (?, ?)",
                {call.requiredText("label"), call.request.body});
    return Object{{"success", true}};
}

Reply editText(Call& call) {
    // A plain INSERT keeps earlier edits of the same key, which the version count depends on. The
    // reply is the language list with the new version in it.
    call.db.run("INSERT INTO text_edits VALUES (?, ?, ?)",
                {languageIn(call, "lang"), call.requiredText("key"), call.text("value")});
    return listLanguages(call);
}

}  // namespace

void addLanguages(Site& site) {
    // text_edits has no key constraint on purpose of its use as a log: the same language and key
    // may occur in many rows.
    site.db().script(R"(
        CREATE TABLE IF NOT EXISTS text_edits (language TEXT, key TEXT, text TEXT);
        CREATE TABLE IF NOT EXISTS reported_labels (label TEXT PRIMARY KEY, report TEXT);
    )");
    site.get("/api/i18n/lang_list.php", listLanguages);
    site.get("/api/i18n/get_lang.php", languageTexts);
    site.get("/api/i18n/setLangMobile.php", chooseLanguage);
    site.post("/api/i18n/add_label.php", reportLabel);
    site.control("text", editText);
    site.control("labels", [](Call& call) { return call.db.rows("SELECT * FROM reported_labels"); });
}

}  // namespace zorvic::service
