/*
 * Builds the controls that the given handlers ask for, lays them out over the video and decides
 * when they show. init puts the fading controls into _controls, while the repeat button and the
 * lone back button hang on the panel itself and so are shown apart from them. layOut can be called
 * again for a new size and skips the optional controls whose members are null. Taps, button
 * presses and slides go through setControlsVisible, which also starts the timed hiding; taps count
 * only after activate.
 */
#include "ui/task/video_control_panel.h"

#include "base/text/dates.h"
#include "core/api/api_request.h"
#include "core/platform/device_orientation_helper.h"
#include "core/screen/screen_scale.h"
#include "ui/navigation/scene_manager.h"
#include "ui/task/icon_button.h"
#include "ui/toolkit.h"
#include "ui/widgets/player/playback_slider.h"

namespace zorvic {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kShownSeconds = 5;
constexpr Color kShade = Color::Black.withAlpha(90);
constexpr Color kSeekLineColor = Color::White.withAlpha(51);
constexpr const char* kBackIcon = "personal_plan/arrow_back.png";

IconButton* edgeButton(const std::string& icon) {
    return IconButton::create(VideoControlPanel::controlSide(), icon);
}

IconButton* centreButton(const std::string& icon) {
    return IconButton::createFramed(QVSizes::getDefaultBtnHeight(), icon);
}

// Drops the fraction, so 59.9 seconds counts as 59.
std::string timeText(float seconds) {
    return ZorvicStringUtils::clockText(static_cast<int>(seconds), false);
}

// A drag of the slider must not pull the side menu out.
void holdSideMenu(Widget*, TouchEvent event) {
    if (event == TouchEvent::Moved) return;
    // The menu is off from the first touch; a later event other than a move turns it on again,
    // except in landscape.
    SceneManager::setBurgerMenuEnabled(event != TouchEvent::Began && !DeviceOrientationHelper::isLandscapeNow());
}

}  // namespace

VideoControlPanel* VideoControlPanel::create(Handlers handlers) {
    return createInitialized<VideoControlPanel>(std::move(handlers));
}

float VideoControlPanel::controlSide() {
    return dp(70);
}

bool VideoControlPanel::init(Handlers handlers) {
    _handlers = std::move(handlers);
    _controls = pin(this, Layout::create(), Anchor::BottomLeft);
    _controls->setBackgroundColor(kShade);
    _backButton = addButton("back", edgeButton(kBackIcon), _handlers.back);
    _settingsButton = addButton("settings", edgeButton("personal_plan/icon_settings.png"), _handlers.settings);
    _downloadButton = addButton("download", edgeButton("preview/download.png"), _handlers.download);
    _likeButton = addButton("like", edgeButton("heartEmpty.png"), _handlers.like);
    _fullscreenButton = addButton("fullscreen", edgeButton("fullscreen_icon.png"), _handlers.fullscreen);
    _playPauseButton = addButton("play_pause", centreButton("play_icn.png"), _handlers.playPause);
    if (_handlers.seek) addSeekBar();
    Utils::makeFadeable(_controls);

    if (_handlers.repeat) {
        _repeatButton = pin(this, named("repeat", centreButton("repeatArrow.png")));
        // It also stands on the bare picture, which may be as white as its icon.
        pin(_repeatButton,
            RoundedBox::create(_repeatButton->getContentSize(), QVSizes::getDefaultCornerRadius(), kShade))
            ->setLocalZOrder(-1);
        _repeatButton->onTap(_handlers.repeat);
        Utils::makeFadeable(_repeatButton);
    }
    onTap([this] {
        if (_isActive) setControlsVisible(!_controlsVisible);
    });
    return true;
}

// Returns null without a handler, which is how layOut and others know that a control is absent.
IconButton* VideoControlPanel::addButton(const std::string& name, IconButton* button, const Callback& handler) {
    if (!handler) return nullptr;
    button->onTap([this, handler] {
        handler();
        // A press also shows the controls anew, with a new countdown to their hiding.
        setControlsVisible(true);
    });
    return pin(_controls, named(name, button));
}

void VideoControlPanel::addSeekBar() {
    _seekBar = pin(_controls, Layout::create());
    _currentTimeLabel = pin(_seekBar, regularLabel(timeText(0), QVFontSize::getXS(), Color::White));
    _durationLabel = pin(_seekBar, regularLabel(timeText(0), QVFontSize::getXS(), Color::White));
    _timeLabelWidth = _durationLabel->getWidth();

    _seekSlider = pin(_seekBar, named("seek", PlaybackSlider::create(dp(14), dp(30))));
    _seekSlider->setProgressBallColor(QVColor::getTurtleGreen());
    _seekSlider->setProgressLineBackgroundColor(kSeekLineColor);
    _seekSlider->setProgressLineForegroundColor(QVColor::getTurtleGreen());
    _seekSlider->touch_callback = holdSideMenu;
    _seekSlider->slide_callback = [this](float share) {
        setControlsVisible(true);
        _handlers.seek(share);
    };
}

void VideoControlPanel::layOut(Size size, bool landscape) {
    setContentSize(size);
    _controls->setContentSize(size);
    const float left = SafeAreaInsetsHelper::getLeft();
    const float right = size.width - SafeAreaInsetsHelper::getRight();

    for (Node* button : {_backButton, _loneBackButton}) {
        if (button) moveTo(button, Anchor::TopLeft, {left, size.height});
    }
    for (Node* button : {_playPauseButton, _repeatButton}) {
        if (button) button->setPosition(size.center());
    }
    Vec2 corner{right, size.height};
    // Each button present takes the corner and moves it to its own left edge, so a missing one
    // leaves no gap.
    for (Node* button : {_settingsButton, _likeButton, _downloadButton}) {
        if (!button) continue;
        moveTo(button, Anchor::TopRight, corner);
        corner.x = leftOf(button);
    }

    // Portrait uses the panel's bottom edge as it is; only landscape adds the bottom inset.
    corner = {right, landscape ? SafeAreaInsetsHelper::getBottom() : 0};
    if (_fullscreenButton) {
        moveTo(_fullscreenButton, Anchor::BottomRight, corner);
        corner.x = leftOf(_fullscreenButton);
    }
    if (_seekBar) {
        // Gets the width between the safe left edge and the fullscreen button, or the safe right
        // edge when there is none.
        layOutSeekBar(corner.x - left);
        moveTo(_seekBar, Anchor::BottomRight, corner);
    }
}

void VideoControlPanel::layOutSeekBar(float width) {
    const float middle = controlSide() / 2;
    // Each label gets this much room at its end. With 50 in a bar of 600, they are centred at 25
    // and 575 and the slider is 500 wide.
    const float labelRoom = _timeLabelWidth + indent(4);
    _seekBar->setContentSize({width, controlSide()});
    _currentTimeLabel->setPosition(labelRoom / 2, middle);
    _durationLabel->setPosition(width - labelRoom / 2, middle);
    _seekSlider->setContentSize({width - 2 * labelRoom, controlSide()});
    _seekSlider->setPosition(width / 2, middle);
}

void VideoControlPanel::activate() {
    // Set first, since updateRepeatButton does nothing while the panel is inactive.
    _isActive = true;
    removeChild(std::exchange(_loneBackButton, nullptr));
    setControlsVisible(true);
    updateRepeatButton();
}

void VideoControlPanel::offerOnlyBack() {
    if (_isActive || _loneBackButton) return;
    // A second button is needed because _backButton is inside _controls, which is not shown yet.
    // It takes that button's position, so a back handler must have been given; layOut moves both
    // afterwards.
    _loneBackButton = place(this, named("back", edgeButton(kBackIcon)), Anchor::TopLeft, _backButton->getPosition());
    _loneBackButton->onTap(_handlers.back);
}

// Sets the members to null as well, so that later calls of layOut, setPlaying and setTime pass
// them over.
void VideoControlPanel::removePlaybackControls() {
    _controls->removeChild(std::exchange(_playPauseButton, nullptr));
    _controls->removeChild(std::exchange(_fullscreenButton, nullptr));
    _controls->removeChild(std::exchange(_seekBar, nullptr));
}

void VideoControlPanel::setControlsVisible(bool visible) {
    noteVisibility(visible);
    Utils::fadeVisible(_controls, visible, kFadeSeconds);
    if (!visible) return;
    // Waits for the fade in and the shown time, 5.3 seconds together, then fades for 0.3. The flag
    // changes only after that, so a tap during this last fade is still taken as a request to hide.
    _controls->runAction(act::sequence({act::delay(kFadeSeconds + kShownSeconds), act::fadeOut(kFadeSeconds),
                                        act::hide(), act::call([this] { noteVisibility(false); })}));
}

// Reports repeats as well as changes: each button press or slide calls the handler with true
// again.
void VideoControlPanel::noteVisibility(bool visible) {
    _controlsVisible = visible;
    callIfSet(_handlers.visibilityChanged, visible);
}

// May come before activate: the state is kept, and activate applies it to the repeat button.
void VideoControlPanel::setPlaying(bool playing) {
    _isPlaying = playing;
    if (_playPauseButton) _playPauseButton->setIcon(playing ? "pause_icn.png" : "play_icn.png");
    updateRepeatButton();
}

void VideoControlPanel::updateRepeatButton() {
    if (_repeatButton && _isActive) Utils::fadeVisible(_repeatButton, !_isPlaying, kFadeSeconds);
}

// Needs a panel made with a like handler, as the button exists only then.
void VideoControlPanel::setLiked(bool liked) {
    _likeButton->setIcon(liked ? "heart.png" : "heartEmpty.png");
}

// Needs a panel made with a download handler.
void VideoControlPanel::setDownloadOffered(bool offered) {
    _downloadButton->setIcon(offered ? "preview/download.png" : "preview/delete.png");
}

void VideoControlPanel::setTime(float seconds, float duration) {
    if (!_seekBar) return;
    _currentTimeLabel->setString(timeText(seconds));
    _durationLabel->setString(timeText(duration));
    _seekSlider->setProgress(seconds / duration);
}

}  // namespace zorvic
