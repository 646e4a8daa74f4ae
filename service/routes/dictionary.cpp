// The learner's own words and phrases. A guest's dictionary is empty and cannot be changed.
#include <memory>

#include "service/frame/site.h"
#include "service/routes/features.h"
#include "service/state/samples.h"
#include "service/state/saved_words.h"

namespace zorvic::service {
namespace {

// Commas separate the entries, so "find out" and "come true" are one entry each. Each entry has to
// be in the lexicon, because fillDemoDictionary calls value() on the lookup, which throws when
// there is no result.
constexpr const char* kDemoWords =
    "weather,umbrella,breakfast,honey,pocket,ticket,platform,island,believe,find out,invite,candle,fresh,planet,"
    "build,boil,argue,grow,look after,bridge,protect,solve,mistake,proud,give up,advice,curious,grateful,come true,"
    "language";
// Each pair is a post and a piece of it: {1013, 2} is piece 2 of post 1013. savePhrase does not
// check them against the phrases table, and listPhrases leaves out a pair that has no row there.
constexpr WordSource kDemoPhrases[] = {{1002, 0}, {1006, 0}, {1013, 2}, {1019, 3}};

/// A word that the lexicon lacks is the learner's own, and has no recording.
Word wordOrOwn(Lexicon& lexicon, const std::string& text) {
    // The fallback carries the text as both text and base. Its translation stays empty, which
    // addWord relies on to tell that the learner has to give one.
    Word own;
    own.text = own.base = text;
    return lexicon.find(text).value_or(own);
}

Array entriesJson(const Call& call, Lexicon& lexicon, const Array& rows) {
    Array entries;
    for (const Value& row : rows) {
        // The lexicon supplies what the row does not hold. The row's translation and part of
        // speech then replace the lexicon's, so the reply shows the meaning that was saved and not
        // the lexicon's first choice.
        Word word = wordOrOwn(lexicon, row["word"].text());
        word.translation = row["translation"].text();
        word.partOfSpeech = row["part_of_speech"].text();
        entries.push_back(wordJson(call, word)
                              .set("user_word_id", row["id"])
                              .set("post_id", row["post_id"])
                              .set("piece_index", row["piece_index"]));
    }
    return entries;
}

// Handlers that change the dictionary call this after the change, so that the stamp in their reply
// already covers it.
int64_t stamp(const Call& call) {
    return dictionaryStamp(call.db, call.userOrGuest());
}

// An empty text means no choice and leaves the word's own value in place. The two are independent:
// a request may change the translation and keep the part of speech.
void chooseMeaning(Word& word, const std::string& translation, const std::string& partOfSpeech) {
    if (!translation.empty()) word.translation = translation;
    if (!partOfSpeech.empty()) word.partOfSpeech = partOfSpeech;
}

Reply listWords(Call& call, Lexicon& lexicon) {
    // Without a count the limit is -1, which SQLite takes as no limit. Ids grow with each new row,
    // so the newest entries come first.
    const Array rows = call.db.rows("SELECT * FROM saved_words WHERE user_id = ? ORDER BY id DESC LIMIT ?",
                                    {call.userOrGuest(), call.integer("count", -1)});
    return Object{{"ts", stamp(call)}, {"words", entriesJson(call, lexicon, rows)}};
}

Reply addWord(Call& call, Lexicon& lexicon) {
    const UserId user = call.user();
    // The spaces around the word go before the lookup, so " honey " finds the same lexicon entry
    // as "honey".
    Word word = wordOrOwn(lexicon, std::string(trimmed(call.text("word"))));
    chooseMeaning(word, call.text("translation"), call.text("part_of_speech"));
    // The check comes after chooseMeaning, so a lexicon word may be sent without a translation if
    // the lexicon has one. The learner's own word has none to fall back on and is refused without
    // it.
    if (word.text.empty() || word.translation.empty()) throw Refusal{kBadRequest, "no word or no translation"};
    // A post and piece of -1 mark a word that was not taken from a post.
    const WordSource source{call.integer("post_id", -1), call.integer("piece_index", -1)};
    const int64_t id = saveWord(call.db, user, word, source, call.now());
    // The saved row is read back so that the reply is built by entriesJson in the same form as in
    // listWords, with the row's id.
    const Array rows = call.db.rows("SELECT * FROM saved_words WHERE id = ?", {id});
    return Object{{"ts", stamp(call)}, {"words", entriesJson(call, lexicon, rows)}};
}

Reply importWords(Call& call, Lexicon& lexicon) {
    const UserId user = call.user();
    const Value entries = call.json("words");
    if (!entries.isArray()) throw Refusal{kBadRequest, "words is not a list"};
    for (const Value& entry : entries.elements()) {
        // The import takes lexicon words only; there is no fallback to the learner's own text as
        // in addWord. An id that is not a number becomes -1 and is looked up like the others.
        auto word = lexicon.findById(parseInteger(entry["word_id"].text()).value_or(-1));
        if (!word) throw Refusal{kBadRequest, "no such word"};
        chooseMeaning(*word, entry["translate"].text(), entry["part_of_speech"].text());
        saveWord(call.db, user, *word, {}, call.now());
    }
    return Object{{"status", true}, {"ts", stamp(call)}};
}

/// Ids that are not the sender's are passed over.
void deleteEntries(Call& call, const std::string& table, const Array& ids) {
    // A table name cannot be a bound parameter, so it is joined into the statement; callers must
    // pass a fixed name, as the two here do. The ids travel as one JSON list that json_each
    // unpacks, so their number does not change the statement, and a repeated id has no further
    // effect.
    const int deleted = call.db.run(
        "DELETE FROM " + table + " WHERE user_id = ? AND id IN (SELECT value FROM json_each(?))", {call.user(), ids});
    // The stamp moves only when a row has really gone, so a request that matches nothing does not
    // make the dictionary look changed.
    if (deleted > 0) advanceDictionaryStamp(call.db, call.user());
}

Reply deleteWords(Call& call) {
    Array ids;
    for (const std::string& text : split(call.requiredText("id"), ',')) {
        const auto id = parseInteger(text);
        // The whole list is parsed before the first row is deleted, so "3,x" is refused and entry
        // 3 stays.
        if (!id) throw Refusal{kBadRequest, "malformed id"};
        ids.emplace_back(*id);
    }
    deleteEntries(call, "saved_words", ids);
    return Object{{"ts", stamp(call)}};
}

Reply listPhrases(Call& call) {
    Array phrases = call.db.rows(R"(
        SELECT id, post_id, piece_index, post_type, russian AS phrase_ru, english AS phrase_en, audio AS phrase_audio
        FROM saved_phrases JOIN phrases USING (post_id, piece_index) WHERE user_id = ? ORDER BY id DESC)",
                                 {call.userOrGuest()});
    // The table's audio value is replaced in place by its full media address.
    for (Value& phrase : phrases) phrase.set("phrase_audio", call.mediaUrl(phrase["phrase_audio"].text()));
    return Object{{"status", true}, {"response", Object{{"ts", stamp(call)}, {"phrases", phrases}}}};
}

// Saving is repeatable. The UNIQUE constraint makes a second insert of the same user, post and
// piece change no rows, so the stamp stays, and the query then returns the id of the row that was
// there before. The NULL lets SQLite assign the id.
Value savePhrase(Database& db, UserId user, WordSource source) {
    const Array key{user, source.postId, source.pieceIndex};
    if (db.run("INSERT OR IGNORE INTO saved_phrases VALUES (NULL, ?, ?, ?)", key) > 0) advanceDictionaryStamp(db, user);
    return db.value("SELECT id FROM saved_phrases WHERE user_id = ? AND post_id = ? AND piece_index = ?", key);
}

Reply addPhrase(Call& call) {
    const UserId user = call.user();
    const WordSource source{call.requiredInteger("post_id"), call.requiredInteger("piece_index")};
    // The post type is only checked here and not saved with the entry; listPhrases takes it from
    // the phrases table again.
    if (!call.db.row("SELECT 1 FROM phrases WHERE post_id = ? AND piece_index = ? AND post_type = ?",
                     {source.postId, source.pieceIndex, call.requiredText("postType")})) {
        throw Refusal{kNotFound, "no such phrase"};
    }
    return Object{{"success", true}, {"id", savePhrase(call.db, user, source)}};
}

Reply deletePhrases(Call& call) {
    const Value ids = call.json("ids");
    if (!ids.isArray()) throw Refusal{kBadRequest, "ids is not a list"};
    deleteEntries(call, "saved_phrases", ids.elements());
    return Object{{"status", true}};
}

void fillDemoDictionary(Site& site, Lexicon& lexicon) {
    const auto words = split(kDemoWords, ',');
    // The words are spread a day apart in list order. With the 30 words above, the first is dated
    // 30 days before now and the last one day before, so none lies in the future.
    int64_t addedAt = site.now() - std::ssize(words) * kSecondsPerDay;
    for (const std::string& text : words) {
        saveWord(site.db(), kDemoUser, lexicon.find(text).value(), {}, addedAt);
        addedAt += kSecondsPerDay;
    }
    for (const WordSource source : kDemoPhrases) savePhrase(site.db(), kDemoUser, source);
}

/// Saves entries as another device would, and lists what the user has then.
Reply controlDictionary(Call& call, Lexicon& lexicon) {
    const UserId user = call.requiredInteger("user_id");
    // A word that the lexicon lacks is passed over without a refusal, and so is a post_id of -1
    // below. Either part may thus be left out, and the list still comes back.
    if (const auto word = lexicon.find(call.text("word"))) saveWord(call.db, user, *word, {}, call.now());
    if (const int64_t post = call.integer("post_id", -1); post != -1) {
        savePhrase(call.db, user, {post, call.integer("piece_index", 0)});
    }
    // UNION ALL keeps duplicates, so a text that is saved both as a word and as a phrase is listed
    // twice.
    return call.db.rows(R"(
        SELECT word AS text FROM saved_words WHERE user_id = ? UNION ALL
        SELECT english FROM saved_phrases JOIN phrases USING (post_id, piece_index) WHERE user_id = ?)",
                        {user, user});
}

}  // namespace

void addDictionary(Site& site) {
    createSavedWordTables(site.db());
    site.db().script(R"(
        CREATE TABLE IF NOT EXISTS saved_phrases (
            id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER REFERENCES users ON DELETE CASCADE, post_id INTEGER,
            piece_index INTEGER, UNIQUE (user_id, post_id, piece_index));
    )");
    // The handlers registered below share ownership of the lexicon, because they are called after
    // this function has returned. The seeding lambda holds the local pointer by reference and is
    // valid only while this function runs.
    const auto lexicon = std::make_shared<Lexicon>(site.options().courseFolder);
    site.seed("dictionary", [&] { fillDemoDictionary(site, *lexicon); });
    site.userInfoParts.push_back([](Call& call, Value& info) {
        info.set("user_dictionary",
                 call.db.value("SELECT COUNT(*) FROM saved_words WHERE user_id = ?", {call.userOrGuest()}));
    });

    site.get("/api/dict2/get_dict_ts.php", [](Call& call) -> Reply { return Object{{"ts", stamp(call)}}; });
    site.get("/api/dict2/mywords.php", with(lexicon, listWords));
    site.get("/api/dict2/add.php", with(lexicon, addWord));
    site.post("/api/dict2/delete.php", deleteWords);
    site.post("/api2/dictionary/addWordsFromMassImport", with(lexicon, importWords));
    site.get("/api2/userDictionary/getAllPhrases", listPhrases);
    site.get("/api2/userDictionary/addPhrase", addPhrase);
    site.post("/api2/userDictionary/deletePhrases", deletePhrases);
    site.control("dictionary", with(lexicon, controlDictionary));
}

}  // namespace zorvic::service
