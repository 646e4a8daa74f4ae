#pragma once

#include "engine/widgets/scroll_view.h"
#include "features/video_exercises/data/records.h"
#include "features/video_exercises/watch/watch_settings.h"
#include "ui/widgets/text/word_popup.h"

namespace zorvic {

class Label;
class TranslationWidget;

// One phrase as subtitles: its English words, which can be tapped, over its translation. They stand in the middle, dark
// on the panel, or at the bottom, light over the video. Touches pass through to what lies under it. UI thread.
class SubtitleView : public ScrollView {
public:
    struct Look {
        WatchSettings settings;
        float lineWidth = 0;
        bool isOverVideo = false;
    };

    static SubtitleView* create();
    bool init() override;

    // An index outside the exercise shows nothing.
    void show(const ViriruvuruzInfo& exercise, int phraseIndex, const Look& look);

    // A word's popup can outlive the screen, so these must be `guarded`.
    OnWordPopupOpen onWordPopupOpen;
    std::function<void()> onWordPopupClose;

private:
    TranslationWidget* createEnglishLine(const ViriruvuruzInfo& exercise, int phraseIndex, const Look& look) const;
    static Label* createTranslationLine(const VideoPhrase& phrase, const Look& look);
    float bottomFor(const Node* lines, const Node* translation, bool isOverVideo) const;
};

}  // namespace zorvic
