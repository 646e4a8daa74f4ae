/*
 * Reads a book's catalogue preview, its details and its lists of audio files and chapters from
 * JSON. parseBookPreview gathers the progress and the persons through their own readers, then lets
 * deriveSyncState work out the sync state from them. parseBookAnnotationInfo collects the files
 * and chapters, and chapterAt later searches those chapters by time.
 */
#include "model/content/book.h"

#include "model/reading.h"

namespace zorvic::ZorvicStructs::BooksStructs {
namespace {

// Past this, what is left of a book does not count.
constexpr float kNearlyDonePercent = 99.5f;

// Overwrites the completion that parseSyncInfo may have set. Without a positive duration the
// progress is left alone, which also keeps the division below from dividing by zero.
void deriveSyncState(BookPreviewInfo& book) {
    book.syncInfo.completed = toSyncState(book.progress.finished);
    if (book.duration <= 0) return;
    // At 1980 of 2000 seconds the result is 99 and stays so; at 1995 it is 99.75 and becomes 100.
    const float percent = book.progress.audioProgress / book.duration * 100.0f;
    book.syncInfo.userProgress = percent > kNearlyDonePercent ? 100.0f : percent;
}

}  // namespace

// Walks back from the last chapter to the first one found that starts at or before the time. With
// starts at 0, 60 and 150, a time of 60 gives 1 and 59 gives 0. This relies on the chapters being
// in ascending order; an empty list gives -1.
int BookAnnotationInfo::chapterAt(float time) const {
    int index = static_cast<int>(annotation.size()) - 1;
    while (index >= 0 && annotation[index].timecodeGlobal > time) --index;
    return index;
}

BookPreviewInfo parseBookPreview(const JsonSource& json) {
    BookPreviewInfo book;
    // Anything but an object yields a preview with its default values.
    if (!json.isObject()) return book;
    book.syncInfo = parseSyncInfo(json);
    json.read("post_name", book.postName);
    json.read("local_title", book.localTitle);
    json.read("title", book.title);
    json.read("year", book.year);
    json.read("local_genres", book.localGenres);
    json.read("difficulty", book.difficulty);
    json.read("segments_count", book.segmentsCount);
    readNumber(json, "duration", book.duration);
    json.read("post_date_ts", book.postDateTs);
    // Progress is taken only from a list of exactly one entry; otherwise the book counts as not
    // started and not finished.
    if (json["progress"].elements().size() == 1) book.progress = parseProgressInfo(json["progress"].at(0));
    for (Json person : json["dictor_and_authors"].elements()) {
        // An entry with any other role is skipped.
        const std::string role = person["type"].asString();
        if (role == "a") book.authors.push_back(parsePersonInfo(person));
        if (role == "d") book.dictors.push_back(parsePersonInfo(person));
    }
    // Must come after the duration and the progress have been read, since it computes from both
    // and replaces values that parseSyncInfo filled in.
    deriveSyncState(book);
    return book;
}

ProgressInfo parseProgressInfo(Json json) {
    ProgressInfo progress;
    // The misspelling is the service's.
    json.read("segmet_progress", progress.segmentProgress);
    readNumber(json, "audio_progress", progress.audioProgress);
    json.read("title_progress", progress.titleProgress);
    readIntAsFlag(json, "finished", progress.finished);
    return progress;
}

PersonInfo parsePersonInfo(Json json) {
    PersonInfo person;
    json.read("book_id", person.bookId);
    json.read("author_or_dictor_id", person.authorOrDictorId);
    json.read("name_ru", person.nameRu);
    json.read("name_en", person.nameEn);
    person.accent = convertAccent(json["accent"].asString());
    return person;
}

BookAdditionalInfo parseBookAdditionalInfo(const JsonSource& json) {
    BookAdditionalInfo info;
    const Json book = json["book"];
    readIntAsText(book["content"], "ID", info.id);
    book["content"].read("post_content", info.postContent);
    book["meta"]["country"].read("value", info.country);
    info.similarBooks = parseSimilarBookInfo(json["similar_books"]);
    return info;
}

std::vector<SimilarBookInfo> parseSimilarBookInfo(Json array) {
    return array.map([](Json json) {
        SimilarBookInfo book;
        readIntAsText(json, "ID", book.id);
        json.read("post_name", book.postName);
        json.read("title", book.title);
        return book;
    });
}

BookAnnotationInfo parseBookAnnotationInfo(const JsonSource& json) {
    BookAnnotationInfo info;
    // The id and the format sit in a nested record, while the two lists are its siblings.
    readIntAsText(json["book_info"], "ID", info.bookId);
    json["book_info"].read("audio_format", info.audioFormat);
    info.audios = parseAudioFileInfo(json["audios"]);
    info.annotation = parseAnnotationInfo(json["annotation"]);
    return info;
}

std::vector<AnnotationInfo> parseAnnotationInfo(Json object) {
    // The chapters are members of an object, not elements of an array. chapterAt depends on the
    // order in which they end up here.
    return mapMembers(object, [](Json json) {
        AnnotationInfo chapter;
        json.read("title", chapter.title);
        readNumber(json, "timecodeGlobal", chapter.timecodeGlobal);
        json.read("segment", chapter.segment);
        return chapter;
    });
}

std::vector<AudioFileInfo> parseAudioFileInfo(Json array) {
    return array.map([](Json json) {
        AudioFileInfo file;
        json.read("name", file.name);
        readNumber(json, "duration", file.duration);
        return file;
    });
}

}  // namespace zorvic::ZorvicStructs::BooksStructs
