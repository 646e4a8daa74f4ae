#pragma once

// Audiobooks as the catalogue describes them. A book's timeline runs through its audio files in order, in seconds.

#include <string>
#include <vector>

#include "model/filter.h"
#include "model/json_source.h"
#include "model/sync_info.h"

namespace zorvic::ZorvicStructs::BooksStructs {

struct ProgressInfo {
    int segmentProgress = 0;
    float audioProgress = 0;
    std::string titleProgress;
    bool finished = false;
};

struct PersonInfo {
    int bookId = -1;
    int authorOrDictorId = -1;
    std::string nameRu;
    std::string nameEn;
    FilterAccent accent = FilterAccent::None;
};

struct BookPreviewInfo {
    // Its completion and progress follow from `progress`.
    SyncInfo syncInfo;
    std::string postName;
    std::string localTitle;
    std::string title;
    int year = 0;
    std::string localGenres;
    int difficulty = 0;
    int segmentsCount = 0;
    float duration = 0;
    int postDateTs = 0;
    ProgressInfo progress;
    std::vector<PersonInfo> authors;
    std::vector<PersonInfo> dictors;

    const std::string& sortTitle() const { return localTitle; }
    int sortDate() const { return postDateTs; }
};

struct SimilarBookInfo {
    std::string id;
    std::string postName;
    std::string title;
};

struct BookAdditionalInfo {
    std::string id;
    std::string postContent;
    std::string country;
    std::vector<SimilarBookInfo> similarBooks;
};

struct AudioFileInfo {
    std::string name;
    float duration = 0;
};

// A chapter.
struct AnnotationInfo {
    std::string title;
    float timecodeGlobal = 0;
    int segment = 0;
};

struct BookAnnotationInfo {
    std::string bookId;
    std::string audioFormat;
    std::vector<AudioFileInfo> audios;
    std::vector<AnnotationInfo> annotation;

    // The index of the chapter that holds a point of the timeline; -1 before the first.
    int chapterAt(float time) const;
};

// Assembled from several replies.
struct BookInfo {
    std::string id;
    BookAdditionalInfo additionalInfo;
    BookAnnotationInfo annotationInfo;
};

BookPreviewInfo parseBookPreview(const JsonSource& json);
ProgressInfo parseProgressInfo(Json json);
PersonInfo parsePersonInfo(Json json);
BookAdditionalInfo parseBookAdditionalInfo(const JsonSource& json);
std::vector<SimilarBookInfo> parseSimilarBookInfo(Json array);
BookAnnotationInfo parseBookAnnotationInfo(const JsonSource& json);
std::vector<AnnotationInfo> parseAnnotationInfo(Json object);
std::vector<AudioFileInfo> parseAudioFileInfo(Json array);

}  // namespace zorvic::ZorvicStructs::BooksStructs
