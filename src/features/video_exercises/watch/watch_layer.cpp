/*
 * Lays the subtitles, the phrase arrows and two control bars over the lesson or the video. `init`
 * creates all parts once, and `layOut` then arranges them for the given size and orientation; it
 * must run before the subtitles are filled, since their height and the width between the arrows
 * come from it. In portrait the layer is an opaque panel with both bars, while in landscape it is
 * transparent and leaves just the subtitles and arrows. Taps go straight to the handlers given at
 * creation.
 */
#include "features/video_exercises/watch/watch_layer.h"

#include "core/screen/screen_scale.h"
#include "features/video_exercises/watch/subtitle_view.h"
#include "ui/task/icon_button.h"
#include "ui/task/lesson_panel.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

using PhraseTiming::ChangePhraseType;

constexpr float kFadeSeconds = 0.2f;
constexpr float kArrowSide = 60;
// Over the video an arrow needs a ground of its own.
constexpr const char* kArrowDisc = "disc";
// Smaller than the arrow's own side, so the area that takes taps reaches beyond the disc.
constexpr float kArrowDiscSide = 52;
constexpr Color kArrowDiscColor = Color::Black.withAlpha(110);

}  // namespace

WatchLayer* WatchLayer::create(float width, int progress, const Handlers& handlers) {
    return createInitialized<WatchLayer>(width, progress, handlers);
}

bool WatchLayer::init(float width, int progress, const Handlers& handlers) {
    _bottomBar = pin(this, createAdditioinalControlsBottom(width, progress, handlers), Anchor::BottomLeft);
    _subtitleView = pin(this, SubtitleView::create(), Anchor::BottomLeft);
    _topBar = pin(this, createAdditioinalControlsTop(width, handlers), Anchor::TopLeft);
    _previousArrow = addArrow(ChangePhraseType::Previous, handlers);
    _nextArrow = addArrow(ChangePhraseType::Next, handlers);
    // Comes after the bars, subtitles and arrows have been added, so that they are there to be
    // included in the fade.
    Utils::makeFadeable(this);
    return true;
}

Layout* WatchLayer::createAdditioinalControlsTop(float width, const Handlers& handlers) {
    Layout* bar = Layout::create({width, QVSizes::getDefaultBtnHeight()});
    IconButton* info = IconButton::create(bar->getHeight(), "info_top_icon.png", QVColor::getDarkGreyBlue());
    pin(bar, named("info", info), Anchor::TopRight)->onTap(handlers.info);
    return bar;
}

Layout* WatchLayer::createAdditioinalControlsBottom(float width, int progress, const Handlers& handlers) {
    // Starts with the pause icon because the layer first appears when the video plays;
    // `setPlaying` changes it later.
    _playButton = IconButton::createFramed(QVSizes::getDefaultBtnHeight(), "pause_icn.png", QVColor::getTurtleGreen());
    named("play", _playButton)->onTap(handlers.playPause);
    ColorButton* start = LessonPanel::createStartButton(width - indent(4), progress, true);
    start->onTap(handlers.start);
    // The first spacer belongs to the bar, so the subtitles above it keep their distance from the
    // play button. The last one keeps the start button clear of the bottom safe area.
    return column(width, {spacer(indent(2)), _playButton, spacer(indent(4)), start,
                          spacer(indent(2) + SafeAreaInsetsHelper::getBottom())});
}

IconButton* WatchLayer::addArrow(ChangePhraseType change, const Handlers& handlers) {
    const bool isNext = change == ChangePhraseType::Next;
    IconButton* arrow =
        IconButton::create(dp(kArrowSide), isNext ? "personal_plan/arrow_next.png" : "personal_plan/arrow_back.png");
    const float discSide = dp(kArrowDiscSide);
    // The name lets `layOut` find the disc again, and the negative order puts it behind the icon.
    pin(arrow, named(kArrowDisc, RoundedBox::create({discSide, discSide}, discSide / 2, kArrowDiscColor)))
        ->setLocalZOrder(-1);
    // The handler is copied, since `handlers` is a reference that need not outlive `init`.
    arrow->onTap([changePhrase = handlers.changePhrase, change] { changePhrase(change); });
    return pin(this, named(isNext ? "next_phrase" : "previous_phrase", arrow));
}

void WatchLayer::layOut(Size size, bool landscape) {
    _isLandscape = landscape;
    setContentSize(size);
    setBackgroundColor(landscape ? Color::Transparent : Color::White);
    // In landscape, touches outside the controls must reach the video beneath; in portrait the
    // panel covers what lies under it and takes them itself.
    setTouchEnabled(!landscape);
    _topBar->setVisible(!landscape);
    _topBar->setPositionY(size.height);
    _bottomBar->setVisible(!landscape);

    // In portrait the subtitles get the space above the bar: with a height of 400 and a bar of
    // 150, they are 250 high and start at 150.
    const float bottom = landscape ? 0 : topOf(_bottomBar);
    _subtitleView->setContentSize({size.width, size.height - bottom});
    // This also drops an earlier lift, so the caller has to apply the lift again after a layout.
    _subtitleView->setPositionY(bottom);
    // Taken before any lift, so the arrows stay in place when the subtitles rise.
    const float middle = middleOf(_subtitleView);
    moveTo(_previousArrow, Anchor::Left, {SafeAreaInsetsHelper::getLeft(), middle});
    moveTo(_nextArrow, Anchor::Right, {size.width - SafeAreaInsetsHelper::getRight(), middle});
    for (IconButton* arrow : {_previousArrow, _nextArrow}) {
        arrow->getChildByName(kArrowDisc)->setVisible(landscape);
        arrow->getIcon()->setColor(landscape ? Color::White : QVColor::getBlueyGrey());
    }
}

float WatchLayer::getSubtitleWidth() const {
    // Valid after `layOut` has placed the arrows. In a width of 400 with arrows of 60 and no side
    // insets, 280 remain.
    return leftOf(_nextArrow) - rightOf(_previousArrow);
}

void WatchLayer::liftSubtitles(float height) {
    // In portrait the subtitles have their own space above the bar, so a lift is ignored.
    if (_isLandscape) _subtitleView->setPositionY(height);
}

void WatchLayer::fade(bool visible) {
    Utils::fadeVisible(this, visible, kFadeSeconds);
}

void WatchLayer::setPlaying(bool playing) {
    // The icon tells what a tap will do, hence pause while the video plays.
    _playButton->setIcon(playing ? "pause_icn.png" : "play_icn.png");
}

}  // namespace zorvic
