/*
 * Builds the bar's buttons, slider and labels once, and places them anew whenever updateUI runs.
 * The owner assigns _audio_player and the callbacks, then calls updateTime and setPlayVisualState,
 * which rewrite the labels and the play icon when what they show has changed. A seek and a skip
 * share one pattern: holdPlayerState notes in _wasPlaying whether the player runs, the owner's
 * callback does its work, and resumePlayerState brings that state back.
 */
#include "ui/widgets/player/player_panel.h"

#include "base/format.h"
#include "base/log.h"
#include "base/text/dates.h"
#include "core/platform/device_orientation_helper.h"
#include "core/screen/screen_scale.h"
#include "ui/navigation/scene_manager.h"
#include "ui/toolkit.h"
#include "ui/widgets/player/playback_slider.h"

namespace zorvic {
namespace {

constexpr const char* kIconName = "icon";
constexpr const char* kPlayIcon = "play_icn.png";
constexpr const char* kPauseIcon = "pause_icn.png";
constexpr float kCompactButtonScale = 0.8f;

// Design points.
constexpr float kIconHeight = 38;
constexpr float kSmallIconHeight = 32;
constexpr float kBallSize = 30;
constexpr float kLineThickness = 8;

float spacing() {
    return indent(2);
}

std::string timeText(int position, int duration, float progress, bool compact) {
    using ZorvicStringUtils::clockText;
    const std::string times = clockText(position, !compact) + " / " + clockText(duration, !compact);
    // The cast cuts off the fraction, so 0.999 still gives 99% and the label reaches 100% at the
    // very end.
    return compact ? times : times + formatText(" (%d%%)", static_cast<int>(progress * 100));
}

void setButtonEnabled(Widget* button, bool enabled) {
    // Null for the previous and next buttons of a compact bar, where the call does nothing.
    if (!button) return;
    button->setEnabled(enabled);
    button->getChildByName(kIconName)->setColor(enabled ? QVColor::getTurtleGreen() : QVColor::getLightBlueGreyTwo());
}

void setButtonIcon(Widget* button, const std::string& icon, float height) {
    // Both icons go by the same name, so the old one is removed first; otherwise the two would lie
    // over each other and setButtonEnabled could colour the wrong one.
    button->removeChildByName(kIconName);
    pin(button, named(kIconName, picture(icon, height, QVColor::getTurtleGreen())));
}

}  // namespace

PlayerPanel* PlayerPanel::create(PlayerPanelType type) {
    return createInitialized<PlayerPanel>(type);
}

bool PlayerPanel::init(PlayerPanelType type) {
    // Comes first, since isCompact() decides which buttons are made, their size and the format of
    // the time.
    _type = type;
    setBackgroundColor(Color::White);
    _topLine = CustomWidgets::addBottomLine(this, QVColor::getPaleBlue());
    createButtons();
    createSlider();
    _timeLabel = createLabel(timeText(0, 0, 0, isCompact()), Anchor::BottomRight);
    _titleLabel = createLabel("", Anchor::BottomLeft);
    // Needs all the children in place, as it measures the time label and lines the others up with
    // one another.
    updateUI();
    return true;
}

Size PlayerPanel::buttonSize() const {
    const float side = QVSizes::getDefaultBtnHeight() * (isCompact() ? kCompactButtonScale : 1);
    return {side, side};
}

Widget* PlayerPanel::createBtn(const std::string& name, const std::string& icon, float iconHeight,
                               std::function<void()> onTap) {
    Widget* button = named(name, CustomWidgets::createWidgetTouchable(buttonSize(), Anchor::Bottom));
    setButtonIcon(button, icon, dp(iconHeight));
    button->onTap(std::move(onTap));
    addChild(button);
    return button;
}

void PlayerPanel::createButtons() {
    _playButton = createBtn("play", kPlayIcon, kIconHeight, [this] { togglePlayback(); });
    _settingsButton = createBtn("settings", "personal_plan/icon_settings.png", kIconHeight, [this] {
        // The copy keeps the function alive while it runs, even if it replaces the member.
        if (const auto callback = _open_settings_callback) callback();
    });
    // In a compact bar the three pointers below stay null, so code that uses them must check the
    // type or the pointer.
    if (isCompact()) return;
    _prevButton = createBtn("previous", "books/Prev.png", kSmallIconHeight, [this] { skip(_prev_callback); });
    _nextButton = createBtn("next", "books/Next.png", kSmallIconHeight, [this] { skip(_next_callback); });
    _menuButton = createBtn("contents", "books/Menu.png", kIconHeight, [this] {
        if (const auto callback = _open_annotation_callback) callback();
    });
}

void PlayerPanel::createSlider() {
    _slider = named("seek", PlaybackSlider::create(dp(kLineThickness), dp(kBallSize)));
    _slider->setProgressBallColor(QVColor::getTurtleGreen());
    _slider->setProgressLineForegroundColor(QVColor::getTurtleGreen());
    _slider->setProgressLineBackgroundColor(QVColor::getPaleBlue());
    // Reports from a drag under way carry false; onSliderTouch sends the closing one with true.
    _slider->slide_callback = guarded(this, [this](float progress) { _slider_progress_callback(progress, false); });
    _slider->touch_callback = guarded(this, [this](Widget*, TouchEvent event) { onSliderTouch(event); });
    addChild(_slider);
}

Label* PlayerPanel::createLabel(const std::string& text, Vec2 anchor) {
    return place(this, regularLabel(text, QVFontSize::getXS(), QVColor::getSteel()), anchor, {});
}

void PlayerPanel::updateUI() {
    const float left = SafeAreaInsetsHelper::getLeft() + spacing();
    const float right = visibleWidth() - SafeAreaInsetsHelper::getRight() - spacing();
    // The rows that a full bar has above its buttons. With a spacing of 10, buttons of 50, a ball
    // of 30 and text of 15, this is 30 + 10 + 15 = 55, and the bar is 50 + 55 + 20 = 125 high,
    // plus the bottom inset.
    const float upperRows = isCompact() ? 0 : dp(kBallSize) + spacing() + _timeLabel->getHeight();
    setContentSize(
        {visibleWidth(), SafeAreaInsetsHelper::getBottom() + buttonSize().height + upperRows + 2 * spacing()});
    _topLine->setContentSize({getWidth(), 1});
    _topLine->setPosition(0, getHeight() - 1);
    isCompact() ? layOutCompact(left, right) : layOutFull(left, right);
}

void PlayerPanel::layOutCompact(float left, float right) {
    const float middle = getHeight() / 2;
    moveTo(_playButton, Anchor::Left, {left, middle});
    moveTo(_settingsButton, Anchor::Right, {right, middle});
    moveTo(_timeLabel, Anchor::Left, {rightOf(_playButton) + spacing() / 2, middle});

    // The slider takes what the others leave, and the place of a hidden settings button as well.
    // With a spacing of 10, a time that ends at 135 and a settings button that starts at 350, it
    // runs from 140 to 345.
    const float sliderRight = (_settingsButton->isVisible() ? leftOf(_settingsButton) : right) - spacing() / 2;
    _slider->setContentSize({sliderRight - rightOf(_timeLabel) - spacing() / 2, dp(kBallSize) + spacing()});
    moveTo(_slider, Anchor::Right, {sliderRight, middle});
    _titleLabel->setPosition(left, 0);
    _titleLabel->setDimensions({(right - left) / 2, _timeLabel->getHeight()});
}

void PlayerPanel::layOutFull(float left, float right) {
    const float bottom = SafeAreaInsetsHelper::getBottom() + spacing();
    moveTo(_playButton, Anchor::Bottom, {getWidth() / 2, bottom});
    moveTo(_prevButton, Anchor::BottomRight, {leftOf(_playButton) - spacing(), bottom});
    moveTo(_nextButton, Anchor::BottomLeft, {rightOf(_playButton) + spacing(), bottom});
    moveTo(_menuButton, Anchor::BottomLeft, {left, bottom});
    moveTo(_settingsButton, Anchor::BottomRight, {right, bottom});

    _slider->setContentSize({right - left, dp(kBallSize) + spacing()});
    moveTo(_slider, Anchor::Bottom, {getWidth() / 2, topOf(_playButton)});

    // The slider is one spacing taller than its ball, which leaves half a spacing free above the
    // ball. Taking that half back puts the text right on top of the ball.
    const float textBottom = topOf(_slider) - spacing() / 2;
    _timeLabel->setPosition(right, textBottom);
    _titleLabel->setPosition(left, textBottom);
    // The time grows by two digits on its way to 100 %.
    const float roomBesideTime = leftOf(_timeLabel) - left - 2 * spacing();
    // For a row of 380 from 10 to 390 and a spacing of 10, a time 120 wide leaves 240, so half the
    // row, 190, is the limit. A time 200 wide leaves 160, and that becomes the width.
    _titleLabel->setDimensions({std::min((right - left) / 2, roomBesideTime), _timeLabel->getHeight()});
}

void PlayerPanel::updateTime(float position, float duration, const std::string& text) {
    if (!_audio_player) return;
    // Negative numbers and NaN become 0, because std::max keeps its first argument when the
    // comparison fails. The casts to int below rely on that, as converting NaN is undefined.
    position = std::max(0.f, isCompact() ? _audio_player.getCurrentPlayback() : position);
    duration = std::max(0.f, isCompact() ? _audio_player.getDuration() : duration);

    const std::pair time{static_cast<int>(position), static_cast<int>(duration)};
    // Stores the new pair and compares the old one, so the label and the slider are written at
    // most once for each whole second. The first call finds no pair and goes through.
    if (std::exchange(_shownTime, time) != time) {
        const float progress = duration > 0 ? std::min(position / duration, 1.f) : 0;
        _timeLabel->setString(timeText(time.first, time.second, progress, isCompact()));
        _slider->setProgress(progress);
    }
    if (text != _titleLabel->getString()) _titleLabel->setString(text);
}

void PlayerPanel::setPlayVisualState() {
    const bool playing = _audio_player.isPlaying();
    // Rebuilds the icon when the state has changed, so frequent calls cost little. The initial
    // false matches the play icon from createButtons.
    if (std::exchange(_showsPause, playing) == playing) return;
    setButtonIcon(_playButton, playing ? kPauseIcon : kPlayIcon, dp(kIconHeight));
}

void PlayerPanel::setNextEnabled(bool enabled) {
    setButtonEnabled(_nextButton, enabled);
}

void PlayerPanel::setPrevEnabled(bool enabled) {
    setButtonEnabled(_prevButton, enabled);
}

void PlayerPanel::setSettingsVisible(bool visible) {
    _settingsButton->setVisible(visible);
    // The compact slider grows or shrinks with the button's place.
    updateUI();
}

Vec2 PlayerPanel::getSettingsPopupPosition() const {
    return _settingsButton->convertToWorldSpace(_settingsButton->getContentSize().at(Anchor::Top));
}

void PlayerPanel::holdPlayerState() {
    // Without a player the earlier note stands. It starts as true, so a resumePlayerState with no
    // hold before it resumes the player.
    if (_audio_player) _wasPlaying = _audio_player.isPlaying();
}

void PlayerPanel::resumePlayerState() {
    _wasPlaying ? _audio_player.resume() : _audio_player.pause();
}

void PlayerPanel::togglePlayback() {
    if (!_audio_player) return;
    _audio_player.isPlaying() ? _audio_player.pause() : _audio_player.resume();
    setPlayVisualState();
}

void PlayerPanel::skip(std::function<void()> callback) {
    // A paused player stays paused after the owner's callback has changed the track, and a running
    // one plays on. The callback comes by value, so it may replace the member it was copied from.
    holdPlayerState();
    callback();
    resumePlayerState();
}

void PlayerPanel::onSliderTouch(TouchEvent event) {
    logMessage("progress -- %f", _slider->getProgress());
    // The slider passes each event on before handling it, so the state is noted before the first
    // progress report reaches the owner.
    if (event == TouchEvent::Began) {
        _isSeeking = true;
        holdPlayerState();
        SceneManager::setBurgerMenuEnabled(false);
    } else if (event != TouchEvent::Moved && std::exchange(_isSeeking, false)) {
        // Runs once for each touch, at its end or cancellation, because the exchange above clears
        // _isSeeking. In landscape the menu stays disabled.
        SceneManager::setBurgerMenuEnabled(!DeviceOrientationHelper::isLandscapeNow());
        // Comes before the state is brought back, so that the owner can seek first and a running
        // player goes on from the new place.
        if (const auto callback = _slider_progress_callback) callback(_slider->getProgress(), true);
        resumePlayerState();
    }
}

}  // namespace zorvic
