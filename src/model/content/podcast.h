/*
 * Holds a podcast as a tree of values: the podcast owns its preview, glossary and paragraphs, the
 * paragraphs own sentences, and the sentences own timed pieces. parsePodcast fills the whole tree,
 * while parsePodcastPreview fills the preview alone and is also a step of parsePodcast. The piece
 * and token types are shared ones, brought into this namespace from transcript.h.
 */
#pragma once

// Podcasts with their glossary and timed transcript.

#include <string>
#include <vector>

#include "model/content/transcript.h"
#include "model/filter.h"
#include "model/json_source.h"
#include "model/learner/word.h"
#include "model/sync_info.h"

namespace zorvic::ZorvicStructs::PodcastStructs {

using ZorvicStructs::parsePieceToken;
using ZorvicStructs::PieceToken;
using ZorvicStructs::SentencePiece;

// The translation and video previews have sortTitle and sortDate too, so sorting code can use the
// same two calls whatever the fields are named.
struct PodcastPreviewInfo {
    SyncInfo syncInfo;
    int difficulty = 1;
    std::vector<FilterAccent> accents;
    std::string postTitle;
    std::string postContent;
    std::string postName;
    int postDate = 0;
    // The reverse of "isRegular" in the JSON: 1 when that reads as false, 0 when it is true or
    // missing.
    int isNotRegular = 0;
    std::string categoryName;
    int categoryId = 0;
    std::string categorySlug;
    std::string preview;
    std::string mainPic;
    std::string audioSrc;
    std::string audioDownloadUrl;
    std::string transcriptUrl;
    std::string titleEn;

    // Returns a reference into this preview, so the result must not outlive it.
    const std::string& sortTitle() const { return postTitle; }
    int sortDate() const { return postDate; }
};

struct Sentence {
    int id = 0;
    std::string translation;
    std::vector<SentencePiece> pieces;
    // In seconds of the audio.
    float start = 0;
    float end = 0;
};

struct Paragraph {
    std::vector<Sentence> sentences;
};

struct PodcastInfo {
    PodcastPreviewInfo previewInfo;
    std::vector<WordFullInfoNamespace::WordBaseInfo> glossary;
    std::vector<Paragraph> paragraphs;
};

PodcastPreviewInfo parsePodcastPreview(const JsonSource& json);
PodcastInfo parsePodcast(const JsonSource& json);
Paragraph parseParagraph(Json json);
Sentence parseSentence(Json json);
// A piece without a start has -1.
SentencePiece parseSentencePiece(Json json);

// Shortens the few category titles that are too long for a card.
std::string fixCategoryName(const std::string& name);

}  // namespace zorvic::ZorvicStructs::PodcastStructs
