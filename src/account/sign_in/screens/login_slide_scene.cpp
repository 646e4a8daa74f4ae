/*
 * Shows the welcome slides as a horizontal strip, one screen wide each, under a fixed logo, page
 * dots and two buttons. The scroll view follows the finger; when the touch ends, finishSwipe
 * settles which page is current and glides the strip to it. The current page index ties together
 * the strip's position, the coloured dot and the reported screen name. Both buttons lead to the
 * sign-in choice and differ only in the click they report.
 */
#include "account/sign_in/screens/login_slide_scene.h"

#include <algorithm>
#include <cmath>

#include "account/sign_in/screens/login_style.h"
#include "core/screen/screen_scale.h"

namespace zorvic {
namespace {

struct Slide {
    const char* titleKey;
    const char* picture;
    const char* screenName;
};

// The number of entries sets the width of the strip and the number of dots, so a slide is added or
// removed here alone.
constexpr Slide kSlides[] = {
    {.titleKey = "login_slide1_title_v4",
     .picture = "tutorial_slide/01.png",
     .screenName = "01.01 welcome: тренировки"},
    {.titleKey = "login_slide2_title_v4",
     .picture = "tutorial_slide/02.png",
     .screenName = "01.02 welcome: обучение по личному плану"},
    {.titleKey = "login_slide3_title_v4",
     .picture = "tutorial_slide/03.png",
     .screenName = "01.03 welcome: расширение словарного запаса"},
    {.titleKey = "login_slide4_title_v4",
     .picture = "tutorial_slide/04.png",
     .screenName = "01.04 welcome: занятия доступны даже без интернета"},
};
constexpr int kPageCount = std::size(kSlides);

// In design points, but for the scale.
struct SlideMetrics {
    float blockHeight;
    float pictureHalfHeight;
    float pictureScale;
};
// Short phones get a lower block and smaller pictures: a height of about 581 instead of 726, and a
// scale of 0.4 instead of about 0.57.
constexpr SlideMetrics kRoomy{726, 285, 1 / 1.75f};
constexpr SlideMetrics kCompact{726 * 0.8f, 210, 0.7f / 1.75f};

constexpr Color kCurrentDot{112, 153, 246};
constexpr Color kOtherDot{222, 222, 222};
constexpr float kSwipeThreshold = 50;
constexpr float kSnapSeconds = 0.5f;
constexpr int kSnapTag = 8472;

// A 16:9 phone has a ratio of about 1.78 and gets the compact set, a 19.5:9 phone the roomy one.
// Tablets are roomy whatever their ratio.
SlideMetrics slideMetrics() {
    const bool isShortPhone = !ScreenSizeManager::isTablet() && ScreenAspectRatioHelper::getScreenAspectRatio() < 2;
    return isShortPhone ? kCompact : kRoomy;
}

Widget* createAccountLink(Size size) {
    Label* question = regularLabel(tr("already_have_account") + " ", QVFontSize::getM(), Color::White);
    Label* answer = boldLabel(tr("login_start_enter"), QVFontSize::getM(), Color::White);
    std::vector<Node*> parts = {question, LoginStyle::underlined(answer)};
    // Arabic reads from right to left, so the question must stand to the right of its answer.
    if (currentLanguage() == "ar") std::ranges::reverse(parts);
    Widget* link = CustomWidgets::createWidgetTouchable(size);
    shrinkToWidth(pin(link, row(parts)), size.width);
    return link;
}

ColorButton* createStartButton(Size size) {
    ColorButton::Option option = ColorButton::filled(tr("start_work_v2"), LoginStyle::kGreen);
    option.corner_radius = dp(10);
    option.text_config.font_size = QVFontSize::getL();
    return ColorButton::createWithOption(size, option);
}

}  // namespace

// The order matters: slides are placed inside the scroll view, and choosing the active page needs
// the dots. That last call also reports the first page view.
void LoginSlideScene::initUI() {
    LoginStyle::addBackground(this, LoginStyle::kBlue);
    addScrollView();
    addControls();
    addLogoAndSlides();
    initPageIndex();
    setActivePageIndex(0);
}

void LoginSlideScene::addScrollView() {
    _scroll_view = pin(this, Utils::createScrollView(ScrollView::Direction::Horizontal, getContentSize()));
    // With inertia the strip would drift on after release and compete with the glide to a page.
    _scroll_view->setInertiaScrollEnabled(false);
    _scroll_view->setInnerContainerSize({kPageCount * getWidth(), getHeight()});
    _scroll_view->setTouchCallback([this](Widget*, TouchEvent event) {
        // A cancelled touch counts as an end too, or the strip could stay halfway between pages.
        if (event == TouchEvent::Ended || event == TouchEvent::Cancelled) finishSwipe();
    });
}

void LoginSlideScene::addControls() {
    Widget* start = createStartButton(dp(560, 90));
    start->onTap([this] { startLogin("01 начать заниматься"); });
    Widget* link = createAccountLink(dp(560, 90));
    link->onTap([this] { startLogin("02 уже есть аккаунт? войти"); });
    pin(this, column(0, {start, link}), Anchor::Bottom, {0, dp(20) + SafeAreaInsetsHelper::getBottom()});
}

void LoginSlideScene::addLogoAndSlides() {
    const SlideMetrics metrics = slideMetrics();
    // With a screen 1334 high, a block of 726 and dp taken as 1:1, the top is (1334 + 726) / 2 +
    // 60 = 1090. The logo is centred between that and the screen's top, at 1212, less the status
    // bar.
    const float top = (getHeight() + dp(metrics.blockHeight)) / 2 + dp(60);
    const float logoY = (getHeight() + top) / 2 - StatusBarHelper::getSystemStatusBarHeight();
    place(this, pictureOfWidth("logo.png", dp(350)), Anchor::Center, {getWidth() / 2, logoY});

    float x = getWidth() / 2;
    for (const Slide& slide : kSlides) {
        // The picture's centre lies half its height below the top, and the title starts a full
        // height below: from 1090 with a half height of 285, at 805 and 520.
        place(_scroll_view, picture(slide.picture), Anchor::Center, {x, top - dp(metrics.pictureHalfHeight)})
            ->setScale(plainDp(metrics.pictureScale));
        Label* title = makeLabel(tr(slide.titleKey), "fonts/MuseoSansCyrl-700.ttf", plainDp(50), Color::White);
        place(_scroll_view, wrapped(title, dp(600), TextAlign::Center), Anchor::Top,
              {x, top - 2 * dp(metrics.pictureHalfHeight)});
        x += getWidth();
    }
}

void LoginSlideScene::initPageIndex() {
    for (int page = 0; page < kPageCount; ++page) {
        _page_dots.push_back(picture("dot_white.png"));
        _page_dots.back()->setScale(plainDp(0.8f));
    }
    pin(this, row({_page_dots.begin(), _page_dots.end()}, dp(15)), Anchor::Bottom,
        {0, dp(235) + SafeAreaInsetsHelper::getBottom()});
}

// The index is clamped, so a step beyond either end keeps the page, though its view is reported
// once more.
void LoginSlideScene::setActivePageIndex(int page) {
    _current_page = std::clamp(page, 0, kPageCount - 1);
    for (Sprite* dot : _page_dots) dot->setColor(dot == _page_dots[_current_page] ? kCurrentDot : kOtherDot);
    reportPageView(kSlides[_current_page].screenName);
}

void LoginSlideScene::finishSwipe() {
    const Vec2 position = _scroll_view->getInnerContainerPosition();
    // The strip moves left as pages advance: with four pages 750 wide, x runs from 0 to -2250.
    // Outside that range it has been pulled past an end, and no page is turned.
    const bool isBouncing = position.x > 0 || position.x < -(kPageCount - 1) * getWidth();
    if (isBouncing) return;

    const float swipe = _scroll_view->getTouchEndPosition().x - _scroll_view->getTouchBeganPosition().x;
    // A finger moving left brings the next page: from 500 to 300 is a swipe of -200, so the index
    // grows by one. Shorter moves than the threshold keep the page.
    if (std::abs(swipe) > plainDp(kSwipeThreshold)) setActivePageIndex(_current_page + (swipe > 0 ? -1 : 1));

    Node* container = _scroll_view->getInnerContainer();
    // An earlier glide may still be running, and two moves at once would pull the strip to
    // different pages.
    container->stopActionByTag(kSnapTag);
    // Reached after short swipes too, so the strip returns to its page. Page 2 at a width of 750
    // lies at -1500.
    const Vec2 page{-getWidth() * _current_page, position.y};
    container->runAction(act::easeExponentialOut(act::moveTo(kSnapSeconds, page)).tagged(kSnapTag));
}

void LoginSlideScene::startLogin(const std::string& action) {
    reportClick(action);
    SceneManager::pushScene(SceneType::LoginStart);
}

}  // namespace zorvic
