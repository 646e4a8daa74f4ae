#pragma once

// Video exercises: a short video whose phrases the learner assembles from pieces.

#include <functional>
#include <string>
#include <vector>

#include "model/filter.h"
#include "model/json_source.h"
#include "model/learner/word.h"
#include "model/sync_info.h"

namespace zorvic::ZorvicStructs::ViriruvuruzStructs {

struct ViriruvuruzPreviewInfo {
    SyncInfo syncInfo;
    FilterDifficult difficulty = FilterDifficult::Easy;
    std::vector<FilterAccent> accents;
    std::string postName;
    std::string title;
    std::string postContent;
    std::string commentStatus;
    std::string img;
    int phrasesCount = 0;
    int postDateTs = 0;
    std::string category;

    const std::string& sortTitle() const { return title; }
    int sortDate() const { return postDateTs; }
};

// A word or an expression of a phrase's text.
struct Word {
    bool isExpression = false;
    bool isComposite = false;
    std::string dataBase;
    std::string value;
    std::string translation;
    int index = 0;
};

// A piece from which a phrase is assembled.
struct Zorvic {
    int index = 0;
    std::string value;
    std::string valueOrig;
    std::string cleanWord;
    std::string translation;
    std::string baseWord;
};

struct Phrase {
    int pieceIndex = 0;
    std::string textEn;
    std::string textRu;
    // In seconds of the video.
    float start = 0;
    float finish = 0;
    std::string audio;
    int commentsNumber = 0;
    std::vector<Word> words;
    // In the order of the answer.
    std::vector<Zorvic> zorvics;
};

struct ViriruvuruzInfo {
    ViriruvuruzPreviewInfo preview;
    int id = -1;
    std::string title;
    std::string content;
    // On the service's five-step scale, unlike the preview's.
    int difficulty = 0;
    std::string accentName;
    std::string accentSlug;
    std::string videoUrl;
    std::string previewImg;
    std::vector<Phrase> phrases;
    std::vector<WordFullInfoNamespace::WordBaseInfo> recommendedWords;
};

ViriruvuruzPreviewInfo parseViriruvuruzPreview(const JsonSource& json);
ViriruvuruzInfo parseViriruvuruz(const JsonSource& json);

// The interface text that `textOfKey` gives for a category; empty, without a lookup, for an unknown slug.
std::string categoryName(const std::string& slug, const std::function<std::string(const std::string&)>& textOfKey);

}  // namespace zorvic::ZorvicStructs::ViriruvuruzStructs
