/*
 * Stacks the assembled line, the translation and the progress bar from the bottom up, and sets its
 * own height to fit. The toggle, `showPhrase` and `removeTranslation` all end in `layOut`, but
 * only the toggle calls `onResize`. After the other two the owner has to rearrange its content
 * itself.
 */
#include "features/video_exercises/practice/phrase_result_block.h"

#include "engine/render/gradient_layer.h"
#include "ui/toolkit.h"
#include "ui/widgets/factory/exercise_controls.h"
#include "ui/widgets/text/translation_widget.h"

namespace zorvic {

PhraseResultBlock* PhraseResultBlock::create(float width, std::function<void()> onResize) {
    return createInitialized<PhraseResultBlock>(width, std::move(onResize));
}

bool PhraseResultBlock::init(float width, std::function<void()> onResize) {
    setContentSize({width, 0});
    setBackgroundColor(Color::White);
    setTouchEnabled(true);

    // Softens the edge under which the pieces scroll.
    GradientLayer* fade = GradientLayer::create(Color::White, Color::White.withAlpha(0));
    fade->setContentSize({width, indent()});
    place(this, fade, Anchor::TopLeft, {});

    _progressBar = pin(this, Layout::create({width, indent()}));
    _progressBar->setBackgroundColor(QVColor::getPaleGreyFour());
    _progressFill = pin(_progressBar, Layout::create(), Anchor::BottomLeft);
    _progressFill->setBackgroundColor(QVColor::getTurtleGreen());

    const auto toggle = [this, onResize = std::move(onResize)] {
        _isTranslationShown = !_isTranslationShown;
        // Comes before `onResize`, whose receiver reads the block's new height.
        layOut();
        onResize();
        return _isTranslationShown;
    };
    _translationToggle = pin(this, named("translation", CustomWidgets::createShowHideTranslateBtn(toggle, indent(2))));
    _translationToggle->setVisible(false);
    _translation = pin(this, regularLabel("", QVFontSize::getM()));
    _assembledLine = pin(
        this, TranslationWidget::create("", QVColor::getDarkGreyBlue(), QVFontName::getBoldTTF(), QVFontSize::getL()));
    layOut();
    return true;
}

void PhraseResultBlock::removeTranslation() {
    _isTranslationShown = false;
    // A null toggle is how `layOut` and `showPhrase` know that there is no translation, so the
    // pointer is cleared as the node goes.
    removeChild(std::exchange(_translationToggle, nullptr));
    layOut();
}

void PhraseResultBlock::showPhrase(const ViriruvuruzInfo& exercise, size_t index) {
    // Kept as a copy, so that the toggle can lay the block out again without the exercise. The
    // index must be within the phrases.
    _phrase = exercise.phrases[index];
    _assembledLine->setContext(exercise.id, static_cast<int64_t>(index));
    if (_translationToggle) _translationToggle->setVisible(true);
    layOut();
}

void PhraseResultBlock::setAssembledLine(std::vector<FormattedWord> words) {
    _assembledLine->setFormattedText(std::move(words));
}

void PhraseResultBlock::setProgress(float share) {
    _progressFill->setContentSize({_progressBar->getWidth() * share, _progressBar->getHeight()});
}

void PhraseResultBlock::layOut() {
    const float margin = indent(2);
    // A block 400 wide with a margin of 16 and a toggle 32 wide leaves 352 for the text; without
    // the toggle it is 368.
    const float textWidth = getWidth() - margin - (_translationToggle ? _translationToggle->getWidth() : margin);
    wrapped(_translation, textWidth)->setString(_isTranslationShown ? _phrase.textRu : "");
    _assembledLine->setDimensions(textWidth, 0);

    // Never added to the block. It only measures the full phrase in the assembled line's font and
    // width, so the height doesn't change as words are added.
    const Label* wholePhrase =
        Label::create(_phrase.textEn, QVFontName::getBoldTTF(), QVFontSize::getL(), {textWidth, 0});
    // Heights count from the block's bottom edge. With a margin of 16, a phrase 40 high and a
    // translation 20 high, the line's top is at 56, the translation's at 92 and the bar's bottom
    // at 108. With the translation hidden, the bar drops to 72.
    const float lineTop = margin + wholePhrase->getHeight();
    const float textTop = _isTranslationShown ? lineTop + margin + _translation->getHeight() : lineTop;
    const float barBottom = textTop + margin;

    setContentSize({getWidth(), barBottom + _progressBar->getHeight()});
    moveTo(_progressBar, Anchor::BottomLeft, {0, barBottom});
    if (_translationToggle) moveTo(_translationToggle, Anchor::TopRight, {getWidth(), barBottom});
    moveTo(_translation, Anchor::TopLeft, {margin, textTop});
    moveTo(_assembledLine, Anchor::TopLeft, {margin, lineTop});
}

}  // namespace zorvic
