#pragma once

#include "core/cache/data_type.h"
#include "engine/widgets/layout.h"
#include "model/learner/word.h"
#include "ui/widgets/text/formatted_word.h"

namespace zorvic {

class SaveButton;

// The actions under a phrase: listen, save to the dictionary or take out, discuss. They are named "phrase_sound",
// "phrase_save" and "phrase_comments". Its creator places it and gives it a width. UI thread.
class PhraseActionsPanel : public Layout {
public:
    // A video exercise's phrase is a Post; one of a grammar lesson or an audio exercise is a Translate.
    enum class PostType { Post, Translate };

    struct PhraseInfoPanelStruct {
        int post_id = -1;
        int piece_index = -1;
        // Also what the dictionary knows a saved phrase by.
        std::string phrase_en;
        // Made from `phrase_en` when empty.
        std::vector<FormattedWord> words;
        std::string phrase_ru;
        std::string phrase_audio;
        // From 1.
        int phrase_number = 0;
        int phrases_count = 0;
        // Asked each time the panel enters the screen.
        std::function<int()> get_comments_count = [] { return 0; };
        // As the comments screen takes it.
        int comment_type = 0;
        PostType post_type = PostType::Post;
        // A saved copy of the recording, if there may be one.
        DataType audio_cache_type = DataType::None;
        std::string audio_cache_key;
        // Empty for no link to the grammar lesson `post_id`.
        std::string lesson_title;
        std::vector<ZorvicStructs::WordFullInfoNamespace::WordBaseInfo> expressions;
    };

    static PhraseActionsPanel* create(const PhraseInfoPanelStruct& phrase);
    using Layout::init;
    bool init(const PhraseInfoPanelStruct& phrase);

    static std::string getPostTypeString(PostType type);

    void setWidth(float width);
    bool isPhraseInDictionary() const;
    void updateAddPhraseButtonStatus();
    void setCommentsCount(int count);

    void onEnter() override;
    void onExit() override;

protected:
    ~PhraseActionsPanel() override;

private:
    void playAudio();
    void addPhrase();
    void confirmRemoval();
    void openComments();

    PhraseInfoPanelStruct _phrase;
    int _commentsCount = 0;
    SaveButton* _saveButton = nullptr;
    Layout* _commentsArea = nullptr;
};

}  // namespace zorvic
