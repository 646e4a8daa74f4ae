/*
 * Reads a page of book text level by level, from page to paragraph to sentence to timed piece, and
 * converts bookmarks from JSON and back. Pieces and tokens are left to the readers shared with
 * other timed texts. Once a page is parsed, paragraphAt looks up the paragraph that belongs to a
 * point of an audio file.
 */
#include "model/content/book_text.h"

#include "model/reading.h"

namespace zorvic::ZorvicStructs::BooksStructs {

// Takes the first sentence of that file, in page order, that ends after the time. The start is not
// compared, so a pause between two sentences belongs to the coming one. With sentences ending at 4
// and 9, a time of 4 finds the second, and 9 finds neither.
int BookTextPage::paragraphAt(const std::string& audio, float time) const {
    for (const BookParagraph& paragraph : page) {
        for (const BookSentence& sentence : paragraph.sentences) {
            if (sentence.audio == audio && sentence.end > time) return paragraph.id;
        }
    }
    return -1;
}

BookTextPage parseBookTextPage(const JsonSource& json) {
    BookTextPage text;
    json.read("current_segment", text.currentSegment);
    text.page = mapEvery(json["page"], parseBookParagraph);
    return text;
}

BookParagraph parseBookParagraph(Json json) {
    BookParagraph paragraph;
    json.read("id", paragraph.id);
    json.read("tag", paragraph.tag);
    json.read("translation", paragraph.translation);
    paragraph.sentences = json["sentences"].map(parseBookSentence);
    return paragraph;
}

BookSentence parseBookSentence(Json json) {
    BookSentence sentence;
    json.read("id", sentence.id);
    json.read("audio", sentence.audio);
    readNumber(json, "start", sentence.start);
    readNumber(json, "end", sentence.end);
    sentence.pieces = json["pieces"].map(parseBookSentencePiece);
    return sentence;
}

BookSentencePiece parseBookSentencePiece(Json json) {
    return parseTimedPiece(json, 0);
}

BookPieceToken parseBookPieceToken(Json json) {
    return parsePieceToken(json);
}

std::vector<BookBookmark> parseBookmarks(const JsonSource& array) {
    return array.map([](Json json) {
        BookBookmark bookmark;
        json.read("book_id", bookmark.bookId);
        json.read("segment_id", bookmark.segmentId);
        json.read("time", bookmark.time);
        json.read("sentence", bookmark.sentence);
        return bookmark;
    });
}

// Writes the same four keys that parseBookmarks reads, so a key changed in one must be changed in
// the other. With no bookmarks the text is that of an empty array.
std::string getBookmarksData(const std::vector<BookBookmark>& bookmarks) {
    JsonValue array = JsonValue::array();
    for (const BookBookmark& bookmark : bookmarks) {
        array.push(JsonValue::object({{"book_id", bookmark.bookId},
                                      {"segment_id", bookmark.segmentId},
                                      {"time", bookmark.time},
                                      {"sentence", bookmark.sentence}}));
    }
    return array.toString();
}

}  // namespace zorvic::ZorvicStructs::BooksStructs
