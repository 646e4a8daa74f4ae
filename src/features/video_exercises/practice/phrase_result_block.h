#pragma once

#include <functional>

#include "engine/widgets/layout.h"
#include "features/video_exercises/data/records.h"
#include "ui/widgets/text/formatted_word.h"

namespace zorvic {

class Label;
class TranslationWidget;

// The exercise's progress bar, over the translation of the current phrase and the words assembled so far. It keeps room
// for the whole phrase from the start, so that the pieces under it stay where they are. UI thread.
class PhraseResultBlock : public Layout {
public:
    // `onResize` runs when the learner has shown or hidden the translation.
    static PhraseResultBlock* create(float width, std::function<void()> onResize);
    using Layout::init;
    bool init(float width, std::function<void()> onResize);

    // Takes the translation and its switch away for good.
    void removeTranslation();
    void showPhrase(const ViriruvuruzInfo& exercise, size_t index);
    void setAssembledLine(std::vector<FormattedWord> words);
    // 0 to 1.
    void setProgress(float share);

private:
    void layOut();

    VideoPhrase _phrase;
    Layout* _progressBar = nullptr;
    Layout* _progressFill = nullptr;
    Node* _translationToggle = nullptr;
    Label* _translation = nullptr;
    TranslationWidget* _assembledLine = nullptr;
    bool _isTranslationShown = true;
};

}  // namespace zorvic
