// The lexicon as the app sees it: a word's full card, the search, and the recordings.
#include <algorithm>
#include <memory>

#include "service/frame/site.h"
#include "service/routes/features.h"
#include "service/state/lexicon.h"
#include "service/state/word_sounds.h"

namespace zorvic::service {
namespace {

// Bound to the LIMIT in videosJson, so it counts distinct phrases, not rows of the table.
constexpr int kMaxVideoExamples = 5;

// Each inner list of "meanings" is one group of synonyms, numbered from 1, and every value of the
// first group is marked as main. Two groups holding two words and one word give the groups 1, 1, 2
// and is_main true, true, false.
Value meaningBlockJson(const Value& block) {
    Array values;
    int group = 0;
    for (const Value& meaning : block["meanings"].elements()) {
        ++group;
        for (const Value& synonym : meaning.elements()) {
            values.emplace_back(Object{{"value", synonym}, {"synonym_group", group}, {"is_main", group == 1}});
        }
    }
    return Object{{"name_en", block["name"]},
                  {"part_of_speech", block["name"]},
                  {"part_of_speech_ru", block["name_ru"]},
                  {"values", values}};
}

/// A word that was shown with a translation keeps it, so that the card agrees with the learner's dictionary.
void takeTranslation(Word& word, const std::string& translation, const Value& article) {
    if (translation.empty() || translation == word.translation) return;
    // Set even if no block of the article lists this translation. In that case the part of speech
    // stays as it was.
    word.translation = translation;
    for (const Value& block : article["blocks"].elements()) {
        for (const Value& meaning : block["meanings"].elements()) {
            // The whole text has to match. The first block that has the translation decides the
            // part of speech, and the return keeps later blocks from changing it.
            if (std::ranges::count(meaning.elements(), translation, &Value::text) == 0) continue;
            word.partOfSpeech = block["name"].text();
            return;
        }
    }
}

Value headJson(const Call& call, const Word& word, const Value& article) {
    Value blocks = Object();
    for (const Value& block : article["blocks"].elements()) blocks.set(block["name"].text(), meaningBlockJson(block));
    // The card shows and says the dictionary form, whichever form was asked for.
    const Object transcription{{"uk", article["uk"]}, {"us", article["us"]}};
    // The key tells the two cases apart: a word with an empty form lists its blocks under
    // "parts_of_speech", any other under "base_forms". The post and piece numbers are handed back
    // from the request, with -1 when they are not given.
    return wordJson(call, word)
        .set(word.form.empty() ? "parts_of_speech" : "base_forms", blocks)
        .set("transcriptions", Object{{word.text, transcription}})
        .set("post_id", call.integer("post_id", -1))
        .set("piece_index", call.integer("piece_index", -1));
}

Array formsJson(const Value& article) {
    Array forms;
    for (const auto& [name, spellings] : article["forms"].members()) {
        Object words;
        // The key is the position, taken before the new entry is added, so two spellings get "0"
        // and "1".
        for (const Value& text : spellings.elements()) words.push_back({std::to_string(words.size()), text});
        forms.emplace_back(Object{{"key", name}, {"words", words}});
    }
    return forms;
}

/// Short phrases first, since they show a word best.
Array videosJson(const Call& call, const Word& word) {
    // Grouping by the English text leaves one row for a phrase that occurs several times. With
    // MIN, SQLite fills the other columns from the row that holds the minimum, so the clip, poster
    // and post all belong to the lowest rowid.
    const Array rows = call.db.rows(R"(
        SELECT MIN(rowid) AS id, * FROM phrases
        WHERE clip != '' AND EXISTS (SELECT 1 FROM json_each(headwords) WHERE value = ?)
        GROUP BY english ORDER BY length(english), id LIMIT ?)",
                                    {word.base, kMaxVideoExamples});
    Array videos;
    for (const Value& row : rows) {
        // The weight is worked out before the entry is added, so it falls from the number of rows
        // to 1: three rows get 3, 2, 1. The length counts the parts between spaces, which is 4 for
        // "Have a nice day".
        videos.emplace_back(Object{{"id", row["id"]},
                                   {"post_id", row["post_id"]},
                                   {"piece_index", row["piece_index"]},
                                   {"phrase_en", row["english"]},
                                   {"phrase_ru", row["russian"]},
                                   {"length", split(row["english"].text(), ' ').size()},
                                   {"weight", rows.size() - videos.size()},
                                   {"video_url", call.mediaUrl(row["clip"].text())},
                                   {"poster_url", call.mediaUrl(row["poster"].text())}});
    }
    return videos;
}

/// The head word brings the first speaker's normal recording. Only the course's words are also recorded slowly.
void addRecordings(const Call& call, const Word& word, Value& card) {
    Array urls;
    Array speakers;
    for (const bool slow : {false, true}) {
        for (const Speaker& speaker : kSpeakers) {
            // The first speaker is recognised by address, so the loop must go over kSpeakers by
            // reference; a copy would never match. With two speakers, a course word gets three
            // recordings, one normal and two slow, and any other word gets one.
            if (slow ? !word.inCourse : &speaker == &kSpeakers.front()) continue;
            // Both lists grow together, so the same index gives a recording and its speaker.
            urls.emplace_back(call.url(soundPath({&speaker, slow, word.base})));
            speakers.emplace_back(Object{{"id", std::to_string(speaker.id)}, {"slug", speaker.slug}});
        }
    }
    card.set("speakers", urls).set("speakers_array", speakers);
}

Reply wordCard(Call& call, Lexicon& lexicon) {
    auto word = lexicon.find(call.text("word"));
    // An unknown word is answered with an ordinary reply holding an error field, not with a thrown
    // refusal as in recording.
    if (!word) return Object{{"error", "word not found"}};
    const Value article = lexicon.article(*word);
    // Changes the word in place, so it has to run before headJson passes the word to wordJson.
    takeTranslation(*word, call.text("translation"), article);
    Value card = Object{{"word", headJson(call, *word, article)},
                        {"baseWord", Object{{"word", word->base}, {"description", word->form}}},
                        {"forms", formsJson(article)},
                        {"videos", videosJson(call, *word)}};
    addRecordings(call, *word, card);
    return card;
}

Reply searchWords(Call& call, Lexicon& lexicon) {
    const Page page = call.page();
    Array found;
    for (const Word& word : lexicon.search(call.text("q"), page.offset, page.count)) {
        found.push_back(wordJson(call, word));
    }
    return found;
}

Reply recording(Call& call, Lexicon& lexicon) {
    const auto sound = parseSoundName(call.rest());
    const auto word = sound ? lexicon.find(sound->word) : std::nullopt;
    // A word that was found under a different spelling is refused too: the name must equal the
    // entry's own text. The empty case is tested first, which also covers a name that could not be
    // parsed, so neither optional is read without a value.
    if (!word || word->text != sound->word) throw Refusal{kNotFound, "no such recording"};
    return soundReply(call.site.options().mediaFolder, *sound);
}

}  // namespace

void addWordCards(Site& site) {
    // One lexicon is built here and shared by the three routes. The shared pointer is needed
    // because the handlers run after this function has returned.
    const auto lexicon = std::make_shared<Lexicon>(site.options().courseFolder);
    site.get("/api/dict2/wordinfo.php", with(lexicon, wordCard));
    site.get("/api/dict2/search.php", with(lexicon, searchWords));
    site.get(std::string(kSoundsPath) + "*", with(lexicon, recording));
}

}  // namespace zorvic::service
