/*
 * Follows a playback time over text that the base class lays out. highlight picks the sentence for
 * a time, markSentence builds its background and a bar for each line, and updateUnderlinings
 * stretches those bars. initRects derives the lines from the letter boxes and runs again after
 * each layout change. Bars and lines are matched by index, so new lines have to be followed by new
 * bars.
 */
#include "ui/widgets/text/timing_widget.h"

#include "engine/render/color_layer.h"
#include "engine/render/draw_node.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr float kBarHeight = 3;

}  // namespace

// Divides the word time elapsed by the line's span from first start to last end. Pauses add
// nothing to the sum, so the bar rests in them: with words at 0 to 1 and 2 to 3, time 1.5 gives
// 1/3 and time 2.5 gives 1.5/3 = 0.5.
float TimingWidget::TimingLine::shareReadAt(float time) const {
    if (wordTimes.empty() || time < wordTimes.front().first) return 0;
    const float duration = wordTimes.back().second - wordTimes.front().first;
    if (time > wordTimes.back().second || duration <= 0) return 1;
    float read = 0;
    for (const auto& [start, end] : wordTimes) {
        if (start > time) break;
        read += std::max(0.f, std::min(time, end) - start);
    }
    return std::min(read / duration, 1.f);
}

TimingWidget* TimingWidget::create(std::vector<TimingSentence> sentences, Color color, const std::string& fontName,
                                   float fontSize, float touchSize) {
    return createInitialized<TimingWidget>(std::move(sentences), color, fontName, fontSize, touchSize);
}

bool TimingWidget::init(std::vector<TimingSentence> sentences, Color color, const std::string& fontName, float fontSize,
                        float touchSize) {
    // Has to come before the base init, which sets the text and so reaches onLayoutChanged and
    // initRects while it is still running.
    _sentences = std::move(sentences);
    _highlightNode = DrawNode::create();
    addChild(_highlightNode);

    Words words;
    for (const TimingSentence& sentence : _sentences) {
        for (const TimingWord& timed : sentence.words) words.push_back(timed.word);
    }
    return TranslationWidget::init(std::move(words), color, fontName, fontSize, touchSize);
}

void TimingWidget::onLayoutChanged() {
    initRects();
    if (_highlightedSentenceIndex < 0) return;
    markSentence(_highlightedSentenceIndex);
    updateUnderlinings(_time);
}

void TimingWidget::initRects() {
    // Runs on across sentences, because init joined their words into one list.
    int wordIndex = 0;
    for (TimingSentence& sentence : _sentences) {
        std::vector<TimingLine>& lines = sentence.lines;
        lines.clear();
        for (const TimingWord& timed : sentence.words) {
            for (const Rect& rect : getRects(wordIndex++)) {
                // A word wrapped over two lines gives a box on each, so its times go to both
                // lines.
                if (lines.empty() || lines.back().rect.bottom() != rect.bottom()) lines.push_back({.rect = rect});
                lines.back().rect = lines.back().rect.united(rect);
                lines.back().wordTimes.emplace_back(timed.start, timed.end);
            }
        }
    }
}

void TimingWidget::highlight(float time) {
    if (_sentences.empty() || time < _sentences.front().start || time > _sentences.back().end) return removeHighlight();
    // The end is exclusive: with sentences at 0 to 2 and 2 to 4, time 2 belongs to the second.
    const auto sentence = std::ranges::find_if(
        _sentences, [time](const TimingSentence& each) { return each.start <= time && time < each.end; });
    if (sentence == _sentences.end()) return;
    const int index = static_cast<int>(sentence - _sentences.begin());
    if (index != _highlightedSentenceIndex) markSentence(index);
    updateUnderlinings(time);
}

void TimingWidget::removeHighlight() {
    if (std::exchange(_highlightedSentenceIndex, -1) < 0) return;
    _highlightNode->clear();
    for (Node* bar : std::exchange(_underlineNodes, {})) removeChild(bar);
}

void TimingWidget::markSentence(int index) {
    removeHighlight();
    _highlightedSentenceIndex = index;
    for (const TimingLine& line : _sentences[index].lines) {
        _highlightNode->drawSolidRect(line.rect, QVColor::getIvory());
        // Made at the line's full width; updateUnderlinings must follow to scale it to the share
        // read.
        ColorLayer* bar = ColorLayer::create(QVColor::getLightGold(), {line.rect.size.width, kBarHeight});
        bar->setPosition(line.rect.origin);
        addChild(bar);
        _underlineNodes.push_back(bar);
    }
}

void TimingWidget::updateUnderlinings(float time) {
    _time = time;
    const std::vector<TimingLine>& lines = _sentences[_highlightedSentenceIndex].lines;
    for (size_t i = 0; i < lines.size(); ++i) _underlineNodes[i]->setScaleX(lines[i].shareReadAt(time));
}

}  // namespace zorvic
