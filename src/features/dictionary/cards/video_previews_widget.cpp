/*
 * Pages through a word's example videos on one shared screen, with a poster, texts and a dot for
 * each. The current page decides which of these show and how tall the widget is, since the texts
 * differ in height. Playing hides the buttons and shows the player over the poster; the end of the
 * video, an error or a stop brings the preview back through changeVideoPreviewVisibility. A card
 * without videos leaves the widget empty, with neither screen nor player.
 */
#include "features/dictionary/cards/video_previews_widget.h"

#include "ui/toolkit.h"
#include "ui/widgets/basic/sprite_url.h"
#include "ui/widgets/basic/zorvic_english_loader.h"

namespace zorvic {
namespace {

// From back to front: the player covers the poster, and the buttons and the loader stay above
// both.
enum ZOrder { kPosterZ, kPlayerZ, kButtonZ, kLoaderZ };

constexpr float kPlayButtonSide = 150;
constexpr float kPageButtonSide = 75;
constexpr float kDotSide = 20;
constexpr float kDotGap = 15;
constexpr float kDotHoleShare = 0.7f;
constexpr char kDotHoleName[] = "inner_sprite";

Node* createTexts(float width, const ZorvicStructs::WordFullInfoNamespace::VideoPieceInfo& piece) {
    const float textWidth = width - indent(4);
    std::vector<Node*> lines{spacer(indent(3)), wrapped(boldLabel(piece.phraseEn, QVFontSize::getM()), textWidth)};
    if (currentLanguage() == "ru") {
        lines.push_back(spacer(indent(2)));
        lines.push_back(wrapped(regularLabel(piece.phraseRu, QVFontSize::getM()), textWidth));
    }
    return column(width, lines);
}

Node* createDot() {
    Sprite* dot = picture("dot_white.png", dp(kDotSide));
    // A smaller dot on top makes the outer one look like a ring. It is hidden on the current page,
    // whose dot then looks solid.
    pin(dot, named(kDotHoleName, picture("dot_white.png")))->setScale(kDotHoleShare);
    return named("indicator", dot);
}

}  // namespace

VideoPreviewsWidget* VideoPreviewsWidget::create(Size size, const WordFullInfo& card, float width) {
    // The widget may be wider than the screen but not narrower; layOut centres the screen in it.
    return createInitialized<VideoPreviewsWidget>(size, card, std::max(width, size.width));
}

bool VideoPreviewsWidget::init(Size size, const WordFullInfo& card, float width) {
    setContentSize({width, 0});
    // Still a success, but no player is made, which is why play and stopCurrentVideo test for one.
    if (card.videos.empty()) return true;
    addScreen(size);
    addButtons();
    // Counted before the posters are requested, since each answer takes one off.
    _postersAwaited = std::ranges::count_if(card.videos, [](const auto& piece) { return !piece.posterUrl.empty(); });
    _loader->setVisible(_postersAwaited > 0);
    std::vector<Node*> dots;
    for (const auto& piece : card.videos) {
        dots.push_back(createDot());
        _pages.push_back({piece.videoUrl, addPoster(piece.posterUrl), createTexts(size.width, piece), dots.back()});
        addChild(_pages.back().texts);
    }
    // The dots come before layOut, which stacks the rest on top of them.
    _dots = pin(this, row(dots, dp(kDotGap)), Anchor::Bottom, {0, indent(4)});
    shrinkToWidth(_dots, size.width - indent(4));
    layOut();
    changeVideoPreviewVisibility();
    return true;
}

void VideoPreviewsWidget::addScreen(Size size) {
    _screen = Layout::create(size);
    _screen->setBackgroundColor(QVColor::getPaleGreyFour());
    addChild(_screen);

    _player = VideoPlayer::create();
    _player->setContentSize(size);
    _player->onEvent([this](VideoPlayer::Event event) {
        // Pausing or stopping changes nothing here; stopCurrentVideo restores the preview itself.
        if (event == VideoPlayer::Event::Completed || event == VideoPlayer::Event::Error) {
            changeVideoPreviewVisibility();
        }
    });
    pin(_screen, _player)->setLocalZOrder(kPlayerZ);
    _loader = pin(_screen, ZorvicEnglishLoader::create());
    _loader->setLocalZOrder(kLoaderZ);
}

void VideoPreviewsWidget::addButtons() {
    const auto add = [this](const char* name, const char* file, float side, Vec2 anchor) {
        Widget* button = named(name, CustomWidgets::createAlphaButton({plainDp(side), plainDp(side)}));
        pin(button, picture(file, plainDp(side)));
        pin(_screen, button, anchor)->setLocalZOrder(kButtonZ);
        return button;
    };
    _previousButton = add("previous_example", "prevBtn.png", kPageButtonSide, Anchor::Left);
    _nextButton = add("next_example", "nextBtn.png", kPageButtonSide, Anchor::Right);
    _playButton = add("play_example", "playBtn.png", kPlayButtonSide, Anchor::Center);
    _previousButton->onTap([this] { prevVideo(); });
    _nextButton->onTap([this] { nextVideo(); });
    _playButton->onTap([this] { play(); });
}

Node* VideoPreviewsWidget::addPoster(const std::string& url) {
    const auto onLoaded = [this](SpriteUrl* poster) {
        if (poster->isLoaded()) stretchTo(poster, _screen->getContentSize());
        // The loader goes with the first poster that loads, or with the last answer if none does:
        // three failures count 2, 1, 0, and the third removes it.
        if (--_postersAwaited == 0 || poster->isLoaded()) _screen->removeChild(std::exchange(_loader, {}));
    };
    SpriteUrl* poster = SpriteUrl::create(url, guarded(this, onLoaded), "");
    // There may be no poster for a page, so the page keeps a null and changeVideoPreviewVisibility
    // checks for it.
    if (poster) pin(_screen, poster)->setLocalZOrder(kPosterZ);
    return poster;
}

void VideoPreviewsWidget::layOut() {
    // Heights add up from the bottom. Dots ending at 60, a gap of 20 and texts of 100 put the line
    // at 180; the texts hang below it and a screen of 300 stands on it, 480 in total.
    const float textsTop = topOf(_dots) + indent(4) + _pages[_currentPage].texts->getHeight();
    setContentSize({getWidth(), textsTop + _screen->getHeight()});
    const Vec2 middle{getWidth() / 2, textsTop};
    moveTo(_screen, Anchor::Bottom, middle);
    for (const Page& page : _pages) moveTo(page.texts, Anchor::Top, middle);
}

void VideoPreviewsWidget::changeVideoPreviewVisibility() {
    for (size_t index = 0; index < _pages.size(); ++index) {
        const Page& page = _pages[index];
        const bool isCurrent = index == _currentPage;
        if (page.poster) page.poster->setVisible(isCurrent);
        page.texts->setVisible(isCurrent);
        page.dot->setColor(isCurrent ? QVColor::getTurtleGreen() : QVColor::getCloudyBlueThree());
        page.dot->getChildByName(kDotHoleName)->setVisible(!isCurrent);
    }
    // Covers the return from playback as well as a page turn: the poster shows again once the
    // player is hidden.
    _player->setVisible(false);
    _playButton->setVisible(true);
    _previousButton->setVisible(_currentPage > 0);
    _nextButton->setVisible(_currentPage + 1 < _pages.size());
}

void VideoPreviewsWidget::nextVideo() {
    if (_currentPage + 1 < _pages.size()) turnTo(_currentPage + 1);
}

void VideoPreviewsWidget::prevVideo() {
    if (_currentPage > 0) turnTo(_currentPage - 1);
}

void VideoPreviewsWidget::turnTo(size_t page) {
    _currentPage = page;
    layOut();
    // After layOut, so the owner reads the new height.
    if (resizeCallback) resizeCallback();
    changeVideoPreviewVisibility();
}

void VideoPreviewsWidget::play() {
    if (!_player) return;
    for (Widget* button : {_previousButton, _nextButton, _playButton}) button->setVisible(false);
    _player->setVisible(true);
    // Comes before play, which does nothing without a source. A refused address sends a later
    // Error, and that brings the preview back.
    _player->setURL(_pages[_currentPage].videoUrl);
    _player->play();
}

void VideoPreviewsWidget::stopCurrentVideo() {
    // A visible player means that playback was started and has not ended, so there is nothing to
    // stop otherwise.
    if (!_player || !_player->isVisible()) return;
    _player->stop();
    changeVideoPreviewVisibility();
}

}  // namespace zorvic
