/*
 * Builds the controls of an exercise and connects their taps to functions given by the caller. The
 * bar for the next phrase combines a counter strip and a button in a column, while the other
 * controls are single buttons or a coloured block. No progress is kept here: counts come in as
 * arguments, and the translation button asks its function for the new state on each tap.
 */
#include "ui/widgets/factory/exercise_controls.h"

#include "core/api/api_request.h"
#include "core/screen/screen_scale.h"
#include "ui/toolkit.h"

namespace zorvic::CustomWidgets {
namespace {

constexpr const char* kTranslationOff = "ap_translate_off.png";
constexpr const char* kTranslationOn = "ap_translate_on.png";
constexpr Color kSkipColor{255, 0, 0};

Layout* createPhraseCounter(Size size, int done, int total) {
    std::string text = tr("phrases_completed") + " " + std::to_string(done);
    // With 3 done of 10 both numbers are shown; with a total of 0 the text ends after the 3.
    if (total > 0) text += " " + tr("out_of") + " " + std::to_string(total);

    Layout* strip = Layout::create(size);
    strip->setBackgroundColor(Color::White);
    const Color color = QVColor::getAzureTwo();
    Sprite* arrow = pin(strip, picture("personal_plan/arrow_next.png", dp(24), color), Anchor::Right, {-indent(4), 0});
    Label* label = pin(strip, regularLabel(text, QVFontSize::getS(), color), Anchor::Left, {indent(4), 0});
    // The label starts at indent(4), so subtracting indent(5) leaves a small gap before the arrow,
    // however long the translated text is.
    shrinkToWidth(label, leftOf(arrow) - indent(5));
    return strip;
}

}  // namespace

Layout* createNextPhraseButtons(bool isLast, int done, int total, std::function<void()> onNext,
                                std::function<void()> onStrip) {
    const float width = visibleWidth();
    ColorButton* next = ColorButton::createWithOption(
        {width - indent(4), QVSizes::getDefaultBtnHeight()},
        ColorButton::filled(isLast ? tr("end_game") : tr("continue"), QVColor::getTurtleGreen()));
    // The strip takes the button's height, so the button has to be created first.
    Layout* strip = createPhraseCounter({width, next->getHeight()}, done, total);
    strip->onTap(std::move(onStrip));

    // The empty first spacer yields a gap above the strip, and the last one lifts the button clear
    // of the screen's bottom inset.
    Layout* bar = column(width, {spacer(0), strip, next, spacer(SafeAreaInsetsHelper::getBottom())}, indent(2));
    // Set only now, because the handler needs the finished bar in order to remove it.
    next->onTap(guarded(bar, [bar, onNext = std::move(onNext)] {
        bar->removeFromParent();
        callIfSet(onNext);
    }));
    return bar;
}

Button* createShowHideTranslateBtn(std::function<bool()> toggle, float margin) {
    const float iconWidth = dp(44);
    // The margin is added on both sides of the icon to enlarge the touch area: an icon of 44 with
    // a margin of 10 makes a square of 64.
    Button* button = createAlphaButton({iconWidth + 2 * margin, iconWidth + 2 * margin}, Anchor::TopRight);
    Sprite* icon = pin(button, pictureOfWidth(kTranslationOff, iconWidth, QVColor::getDarkGreyBlue()));
    // The answer of `toggle` alone selects the picture, so it must report the state after the tap.
    button->onTap(guarded(
        icon, [icon, toggle = std::move(toggle)] { icon->setTexture(toggle() ? kTranslationOff : kTranslationOn); }));
    return button;
}

ColorButton* createAudioBtn(float size, std::function<void()> onPlay) {
    ColorButton* button =
        ColorButton::createWithOption({size, size}, ColorButton::filled("", QVColor::getTurtleGreen()));
    button->addCenterIconAndLabel("sound_white.png", 0.4f, 0, true, Color::White);
    button->onTap(std::move(onPlay));
    return button;
}

ColorButton* createBigAudioBtn(std::function<void()> onPlay) {
    return createAudioBtn(QVSizes::getDefaultSettingPanelHeight(), std::move(onPlay));
}

Layout* createSkip(std::function<void()> onSkip) {
    Layout* control = Layout::create(dp(200, 75));
    control->setBackgroundColor(kSkipColor);
    // The corner anchor lets a caller place the block by the corner of the screen without knowing
    // its size.
    control->setAnchorPoint(Anchor::BottomRight);
    pin(control, regularLabel("SKIP", QVFontSize::getM(), Color::White));
    // Unlike the bar for the next phrase, this control doesn't remove itself when tapped.
    control->onTap(std::move(onSkip));
    return control;
}

}  // namespace zorvic::CustomWidgets
