/*
 * Builds the subtitles of one phrase anew at each call of `show`. The lines are made unwrapped so
 * that their natural width can size the backdrop, then wrapped, stacked and placed in the view.
 * Lines too tall for the view start at its bottom edge and are scrolled to their top. The popup
 * handlers are passed to the English line when it is made, so they must be set before `show`.
 */
#include "features/video_exercises/watch/subtitle_view.h"

#include "features/video_exercises/data/exercise_material.h"
#include "ui/toolkit.h"
#include "ui/widgets/text/translation_widget.h"

namespace zorvic {
namespace {

constexpr Color kBackdrop = Color::Black.withAlpha(171);

// The lines must not have been wrapped yet.
float backdropWidth(const Node* english, const Node* translation, float lineWidth) {
    const float textWidth = std::max(english ? english->getWidth() : 0, translation ? translation->getWidth() : 0);
    // The indent(4) added here is the same amount that `show` takes off the wrapping width over
    // the video, so long text still keeps its margins. If indent(4) were 32 and the line width
    // 300, text of 100 would give 132 and text of 400 would give 300.
    return std::min(textWidth + indent(4), lineWidth);
}

void addBackdrop(Node* lines, float width) {
    const Size size{width, lines->getHeight() + indent(2)};
    // As a child of the lines the backdrop moves and fades with them, and the negative order keeps
    // it behind the text.
    pin(lines, RoundedBox::create(size, QVSizes::getDefaultCornerRadius(), kBackdrop))->setLocalZOrder(-1);
}

}  // namespace

SubtitleView* SubtitleView::create() {
    return createInitialized<SubtitleView>();
}

bool SubtitleView::init() {
    setSwallowTouches(false);
    return true;
}

void SubtitleView::show(const ViriruvuruzInfo& exercise, int phraseIndex, const Look& look) {
    getInnerContainer()->removeAllChildren();
    setInnerContainerSize(getContentSize());
    // `kNoPhrase` ends here too, after the old lines are gone, so a pause between phrases leaves
    // the view empty.
    if (phraseIndex < 0 || phraseIndex >= std::ssize(exercise.phrases)) return;

    TranslationWidget* english =
        look.settings.englishSubtitles ? createEnglishLine(exercise, phraseIndex, look) : nullptr;
    Label* translation =
        look.settings.translation ? createTranslationLine(exercise.phrases[phraseIndex], look) : nullptr;
    if (!english && !translation) return;

    // Measured before either line is wrapped; afterwards both widths could be the wrapping width
    // and the backdrop would no longer fit short text.
    const float backdrop = backdropWidth(english, translation, look.lineWidth);
    const float textWidth = look.isOverVideo ? look.lineWidth - indent(4) : look.lineWidth;
    if (english) english->setDimensions(textWidth, 0);
    Node* lowerLine =
        translation ? padded(wrapped(translation, textWidth, TextAlign::Center), 0, indent(0.5f)) : nullptr;
    Layout* lines = column(getWidth(), {english, lowerLine});
    if (look.isOverVideo) addBackdrop(lines, backdrop);
    // These lines are newer than the layer's own fade setup, so opacity has to be passed down to
    // them here.
    Utils::cascadeOpacityRecursive(lines);
    setInnerContainerSize({getWidth(), lines->getHeight()});
    place(this, lines, Anchor::BottomLeft, {0, bottomFor(lines, english ? lowerLine : nullptr, look.isOverVideo)});
    jumpToTop();
}

// Where there is room, the seam between the two lines stays in the middle, so that the eye need not look for it.
float SubtitleView::bottomFor(const Node* lines, const Node* translation, bool isOverVideo) const {
    const float spare = getHeight() - lines->getHeight();
    // There is no room to spare, so the lines begin at the bottom and the rest is reached by
    // scrolling.
    if (spare < 0) return 0;
    if (isOverVideo) return indent(2);
    // In a view of 200 with lines of 80, 30 of them translation, the bottom is 100 - 30 = 70 and
    // the seam lies at 100. With lines of 150, 110 of them translation, it would be -10, so the
    // block is centred at 25 instead. A single line is centred too.
    const float seamInMiddle = translation ? getHeight() / 2 - translation->getHeight() : spare / 2;
    return seamInMiddle >= 0 && seamInMiddle <= spare ? seamInMiddle : spare / 2;
}

TranslationWidget* SubtitleView::createEnglishLine(const ViriruvuruzInfo& exercise, int phraseIndex,
                                                   const Look& look) const {
    TranslationWidget* line =
        TranslationWidget::create(ExerciseMaterial::formattedWords(exercise.phrases[phraseIndex]),
                                  look.isOverVideo ? Color::White : QVColor::getDarkGreyBlue(),
                                  QVFontName::getBoldTTF(), QVFontSize::getL() * look.settings.subtitleSize);
    line->setContext(exercise.id, phraseIndex);
    line->setHorizontalAlignment(TextAlign::Center);
    line->_open_popup_callback = onWordPopupOpen;
    line->_close_popup_callback = onWordPopupClose;
    return line;
}

Label* SubtitleView::createTranslationLine(const VideoPhrase& phrase, const Look& look) {
    return regularLabel(phrase.textRu, QVFontSize::getS() * look.settings.subtitleSize,
                        look.isOverVideo ? QVColor::getSunYellow() : QVColor::getSteel());
}

}  // namespace zorvic
