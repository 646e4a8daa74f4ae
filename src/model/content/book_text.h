#pragma once

// A book's text in time with its audio, and the learner's bookmarks.

#include <string>
#include <vector>

#include "model/content/transcript.h"
#include "model/json_source.h"

namespace zorvic::ZorvicStructs::BooksStructs {

using BookPieceToken = PieceToken;
using BookSentencePiece = SentencePiece;

struct BookSentence {
    int id = 0;
    // In seconds of the file that `audio` names.
    float start = 0;
    float end = 0;
    std::string audio;
    std::vector<BookSentencePiece> pieces;
};

struct BookParagraph {
    int id = -1;
    std::string tag;
    std::vector<BookSentence> sentences;
    std::string translation;
};

struct BookTextPage {
    int currentSegment = -1;
    std::vector<BookParagraph> page;

    // The id of the first paragraph that is still to be heard out at a point of an audio file; -1 when there is none.
    int paragraphAt(const std::string& audio, float time) const;
};

struct BookBookmark {
    std::string bookId;
    std::string segmentId;
    // In whole seconds of the book's timeline.
    int time = 0;
    std::string sentence;

    bool operator==(const BookBookmark&) const = default;
};

BookTextPage parseBookTextPage(const JsonSource& json);
BookParagraph parseBookParagraph(Json json);
BookSentence parseBookSentence(Json json);
BookSentencePiece parseBookSentencePiece(Json json);
BookPieceToken parseBookPieceToken(Json json);

std::vector<BookBookmark> parseBookmarks(const JsonSource& array);
std::string getBookmarksData(const std::vector<BookBookmark>& bookmarks);

}  // namespace zorvic::ZorvicStructs::BooksStructs
