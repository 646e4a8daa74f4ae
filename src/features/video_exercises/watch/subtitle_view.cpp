#include "features/video_exercises/watch/subtitle_view.h"

#include "features/video_exercises/data/exercise_material.h"
#include "ui/toolkit.h"
#include "ui/widgets/text/translation_widget.h"

namespace zorvic {
namespace {

constexpr Color kBackdrop = Color::Black.withAlpha(171);

void addBackdrop(Node* lines, float width) {
    const Size size{width, lines->getHeight() + indent(2)};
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
    if (phraseIndex < 0 || phraseIndex >= std::ssize(exercise.phrases)) return;

    Node* english = look.settings.englishSubtitles ? createEnglishLine(exercise, phraseIndex, look) : nullptr;
    Node* translation =
        look.settings.translation ? createTranslationLine(exercise.phrases[phraseIndex], look) : nullptr;
    if (!english && !translation) return;
    Layout* lines = column(getWidth(), {english, translation});
    if (look.isOverVideo) addBackdrop(lines, look.lineWidth);
    Utils::cascadeOpacityRecursive(lines);
    setInnerContainerSize({getWidth(), lines->getHeight()});
    place(this, lines, Anchor::BottomLeft, {0, bottomFor(lines, english ? translation : nullptr, look.isOverVideo)});
    jumpToTop();
}

// Where there is room, the seam between the two lines stays in the middle, so that the eye need not look for it.
float SubtitleView::bottomFor(const Node* lines, const Node* translation, bool isOverVideo) const {
    const float spare = getHeight() - lines->getHeight();
    if (spare < 0) return 0;
    if (isOverVideo) return indent(2);
    const float seamInMiddle = translation ? getHeight() / 2 - translation->getHeight() : spare / 2;
    return seamInMiddle >= 0 && seamInMiddle <= spare ? seamInMiddle : spare / 2;
}

Node* SubtitleView::createEnglishLine(const ViriruvuruzInfo& exercise, int phraseIndex, const Look& look) const {
    TranslationWidget* line =
        TranslationWidget::create(ExerciseMaterial::formattedWords(exercise.phrases[phraseIndex]),
                                  look.isOverVideo ? Color::White : QVColor::getDarkGreyBlue(),
                                  QVFontName::getBoldTTF(), QVFontSize::getL() * look.settings.subtitleSize);
    line->setContext(exercise.id, phraseIndex);
    line->setHorizontalAlignment(TextAlign::Center);
    line->setDimensions(look.lineWidth, 0);
    line->_open_popup_callback = onWordPopupOpen;
    line->_close_popup_callback = onWordPopupClose;
    return line;
}

Node* SubtitleView::createTranslationLine(const VideoPhrase& phrase, const Look& look) {
    Label* text = regularLabel(phrase.textRu, QVFontSize::getS() * look.settings.subtitleSize,
                               look.isOverVideo ? QVColor::getSunYellow() : QVColor::getSteel());
    return padded(wrapped(text, look.lineWidth, TextAlign::Center), 0, indent(0.5f));
}

}  // namespace zorvic
