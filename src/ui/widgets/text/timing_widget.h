#pragma once

#include "ui/widgets/text/translation_widget.h"

namespace zorvic {

class DrawNode;

// A touchable text that follows a recording: the sentence being read gets a pale background, and a bar grows under each
// of its lines. Times are seconds. UI thread.
class TimingWidget : public TranslationWidget {
public:
    struct TimingWord {
        float start = 0;
        float end = 0;
        FormattedWord word;
    };

    // The stretch of one line of the text that a sentence covers.
    struct TimingLine {
        Rect rect;
        std::vector<std::pair<float, float>> wordTimes;

        // How much of it has been read, 0 to 1.
        float shareReadAt(float time) const;
    };

    struct TimingSentence {
        float start = 0;
        float end = 0;
        std::vector<TimingWord> words;
        // The widget fills these.
        std::vector<TimingLine> lines;
    };

    static TimingWidget* create(std::vector<TimingSentence> sentences, Color color, const std::string& fontName,
                                float fontSize, float touchSize = 0);
    using TranslationWidget::init;
    bool init(std::vector<TimingSentence> sentences, Color color, const std::string& fontName, float fontSize,
              float touchSize);

    // A time between two sentences keeps the last marking, and one outside the text removes it.
    void highlight(float time);
    void removeHighlight();
    // -1 when there is none.
    int getHighlightedSentenceIndex() const { return _highlightedSentenceIndex; }
    const std::vector<TimingSentence>& getSentences() const { return _sentences; }

protected:
    void onLayoutChanged() override;

private:
    void initRects();
    void markSentence(int index);
    void updateUnderlinings(float time);

    std::vector<TimingSentence> _sentences;
    DrawNode* _highlightNode = nullptr;
    // One for each line of the marked sentence.
    std::vector<Node*> _underlineNodes;
    int _highlightedSentenceIndex = -1;
    float _time = 0;
};

}  // namespace zorvic
