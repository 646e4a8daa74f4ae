/*
 * Checks popups and bottom sheets laid over a blank screen: how they close, where they sit, what
 * they report and who gets the back key. Small subclasses expose protected parts or record
 * callbacks. The fixture registers its screens before loading the first one, and its open helpers
 * return weak handles, which turn false once the overlay is destroyed. Many checks run before the
 * closing animation ends, because the screen must be usable again at once.
 */
#include "support/navigation_test.h"
#include "ui/navigation/popups/localization_popup.h"
#include "ui/navigation/popups/qv_base_popup_with_triangle.h"
#include "ui/navigation/popups/qv_lesson_pre_popup.h"
#include "ui/navigation/popups/zorvic_english_base_bottom_popup.h"
#include "ui/navigation/sheets/settings_base_bottom_scene.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

using namespace SceneManager;
using testing::ElementsAre;

class PointingPopup : public QVBasePopupWithTriangle {
public:
    bool init(Vec2 target) {
        // The target is handed over before the base class initialises.
        initPosition(target);
        return QVBasePopupWithTriangle::init();
    }
    Rect panelBox() const { return background->getWorldBox(); }
    Rect triangleBox() const { return triangle->getWorldBox(); }

private:
    void showContent() override { setBackgroundContentSize({300, 200}); }
};

class RisingPopup : public ZorvicEnglishBaseBottomPopup {
public:
    using ZorvicEnglishBaseBottomPopup::setContent;
    TopType topType = TopType::White;

private:
    void initUI() override { setContent(Layout::create({getPopupWidth(), 300})); }
    // Read from a field, so a test can change the kind of top while the popup is open.
    TopType getTopType() const override { return topType; }
};

class FormSheet : public SettingsBaseBottomScene {
public:
    // One list keeps the order of all reports: plain numbers are chosen values or indexes, 100 +
    // index is a box switched on, 200 + index one switched off, and -1 is Apply.
    std::vector<int> reports;

private:
    std::vector<BottomButton> getBottomButtons() const override { return {BottomButton::Apply, BottomButton::Cancel}; }
    void updateFunc() override { reports.push_back(-1); }
    void cancelFunc() override { close(); }
    void showContent() override {
        using namespace SettingControls;
        SettingsBaseBottomScene::showContent();
        const auto value = [this](int number) { reports.push_back(number); };
        const auto state = [this](int index, bool on) { reports.push_back((on ? 100 : 200) + index); };
        showBlock(
            "", "",
            {createSelectButtons(600, true, {{15, true}, {30, false}}, value),
             createVerticalRadioButtons(600, {{"early", true}, {"late", false}}, value),
             createVerticalCheckboxes(600, {{"fixed", true, false}, {"free"}}, state),
             createWeekCheckboxes(600, std::vector<bool>(7, true), state), createSlider(600, 0, 50, 5, 20, value)});
    }
};

class OverlayTest : public NavigationTest {
protected:
    OverlayTest() {
        addBlankScreens({SceneType::Feed, SceneType::VideoWatch, SceneType::VideoWork});
        registry().addScreen<FormSheet>(SceneType::TrainingsSettings);
        loadFirstScene();
    }

    template <class Popup>
    static Weak<Popup> open(Popup* popup) {
        showPopup(popup);
        wait(0.5f);
        // The result is weak, so holding it does not keep the popup alive. The wait lets the
        // opening animation finish first.
        return popup;
    }
    static Weak<QVLessonPrePopup> openLessonPopup() {
        return open(QVLessonPrePopup::create(QVLessonPrePopup::Lesson::Video, 37.9f));
    }
    static Weak<FormSheet> openSheet() {
        showSceneFromBottom(SceneType::TrainingsSettings);
        finishTransition();
        return dynamic_cast<FormSheet*>(getScreensAndSheets().back());
    }
    static bool isScreenCovered() { return topScreen<BlankScreen>()->isCovered(); }
};

TEST_F(OverlayTest, APopupClosesInEachWayAndReportsOnce) {
    // The last way is a tap near the bottom of the screen, outside the popup's panel.
    const std::function<void()> ways[] = {pressBackKey, [] { tapOn("close"); }, [] { tap(Vec2{360, 20}); }};
    for (const auto& close : ways) {
        int closings = 0;
        const auto popup = openLessonPopup();
        popup->close_callback = [&closings] { ++closings; };
        tapOn(tr("vp_already_started"));
        EXPECT_TRUE(isScreenCovered());
        close();
        // The screen is free again before the popup has gone. The extra closePopUp hits a popup
        // that is already closing and must not report a second time.
        EXPECT_FALSE(isScreenCovered());
        popup->closePopUp();
        wait(0.5f);
        EXPECT_FALSE(popup);
        EXPECT_EQ(closings, 1);
        EXPECT_EQ(getScenesStackSize(), 1);
    }
}

TEST_F(OverlayTest, TheLessonPopupPushesTheChosenScreenEvenAfterALoad) {
    openLessonPopup();
    // 37.9 is cut to a whole percentage, not rounded to 38.
    EXPECT_TRUE(findShown("37%"));
    tapOn(tr("vp_gr_continue_work"));
    EXPECT_EQ(getCurrScene(), SceneType::VideoWork);
    finishTransition();

    openLessonPopup();
    // Replaces the screen under the open popup, whose button must then push onto the new stack.
    loadScene(SceneType::Feed);
    step();
    tapOn(tr("vp_gr_start_watch"));
    EXPECT_EQ(getCurrScene(), SceneType::VideoWatch);
}

TEST_F(OverlayTest, TheBackKeyGoesToTheNewestOverlayThatStillExists) {
    const auto sheet = openSheet();
    const auto popup = openLessonPopup();
    // This popup is destroyed without being closed, so the back key must skip it and reach the
    // lesson popup below.
    open(createInitialized<RisingPopup>())->removeFromParent();
    step();
    pressBackKey();
    finishTransition();
    EXPECT_FALSE(popup);
    EXPECT_TRUE(sheet);
    // The sheet takes this key and starts to close. The next key comes while it is still sliding
    // out and already goes to the screen, which asks for the home screen.
    pressBackKey();
    EXPECT_TRUE(java.calls("showHomescreen").empty());
    pressBackKey();
    EXPECT_EQ(java.calls("showHomescreen").size(), 1u);
    finishTransition();
    EXPECT_FALSE(sheet);
}

TEST_F(OverlayTest, ATrianglePopupStaysOnScreenAndPointsAtItsTarget) {
    // A panel 300 wide centred on x = 40 would start at -110, and on x = 690 would end at 840,
    // past 720. It is pushed back to 5 dp from the edge while the triangle stays on the target.
    // Targets above the middle, 640, get the panel below them.
    for (const Vec2 target : {Vec2{40, 900}, Vec2{690, 100}}) {
        const auto popup = open(createInitialized<PointingPopup>(target));
        const bool below = target.y > 640;
        const Rect panel = popup->panelBox(), triangle = popup->triangleBox();
        EXPECT_NEAR(below ? panel.left() : 720 - panel.right(), plainDp(5), 0.01);
        EXPECT_NEAR(triangle.center().x, target.x, 0.01);
        EXPECT_NEAR(below ? triangle.top() : triangle.bottom(), target.y, 0.01);
        popup->updateOrientation(target);
        EXPECT_EQ(popup->panelBox(), panel);
    }
}

TEST_F(OverlayTest, ABottomPopupFitsItsContentAndOnlyAWhiteTopBelongsToIt) {
    const auto popup = open(createInitialized<RisingPopup>());
    EXPECT_NEAR(popup->getPopupSize().height, 300 + dp(90), 0.01);
    popup->setContent(Layout::create({dp(600), 5000}));
    // Content of 5000 is taller than the screen, so the height is capped instead of following it.
    EXPECT_NEAR(popup->getPopupSize().height, 1280 - indent(2), 0.01);

    const Vec2 onTop{360, 1220};
    tap(onTop);
    EXPECT_TRUE(isScreenCovered());
    // The same point now counts as outside the popup, so the tap closes it.
    popup->topType = RisingPopup::TopType::Transparent;
    tap(onTop);
    wait(0.4f);
    EXPECT_FALSE(isScreenCovered());
    EXPECT_FALSE(popup);
}

TEST_F(OverlayTest, ASheetTakesEveryTouchAndItsControlsReportChanges) {
    const auto sheet = openSheet();
    // The menu button lies under the sheet, which has to swallow the touch.
    tap(topScreen<BlankScreen>()->topPanel->getChildByName("top_panel_burger_menu"));
    EXPECT_FALSE(isBurgerMenuOpened());

    // Tapping a choice already made, as with the first "15", the second "30" and "early", reports
    // nothing, nor does the locked box. "free" goes on and off as 101 and 201, and day_6, on at
    // first, gives 206.
    for (const char* control : {"15", "30", "30", "15", "early", "late", "fixed", "free", "free", "day_6"}) {
        tapOn(control);
    }
    tapOn(tr("personal_plan_update_caps"));
    EXPECT_THAT(sheet->reports, ElementsAre(30, 15, 1, 101, 201, 206, -1));

    // The sheet owns this player, so closing the sheet must end the sound at once, without waiting
    // for the slide.
    const AudioPlayer sound = AudioPlayer::createExclusive(sheet);
    tapOn(tr("personal_plan_cancel_caps"));
    EXPECT_FALSE(sound);
    EXPECT_FALSE(isScreenCovered());
    EXPECT_FALSE(isScreenOnTop(sheet));
}

TEST_F(OverlayTest, NothingClosesTheUpdatePopup) {
    java.answer("getApplicationVersion", "2.6");
    // The installed version equals the minimum, so no popup appears. 2.6.1 is newer than 2.6 and
    // brings it up.
    showMinVersionPopup("2.6");
    EXPECT_FALSE(isScreenCovered());
    showMinVersionPopup("2.6.1");
    // Counted with one popup open: an equal count at the end means that the repeated call added
    // none and that nothing closed the first.
    const size_t nodes = scene()->getChildren().size();
    showMinVersionPopup("2.6.1");
    pressBackKey();
    wait(0.5f);
    tap(Vec2{360, 20});
    tapOn(tr("need_update_btn"));
    wait(0.5f);
    EXPECT_EQ(scene()->getChildren().size(), nodes);
    ASSERT_EQ(java.calls("openURL").size(), 1u);
    EXPECT_THAT(std::get<std::string>(java.calls("openURL")[0][0]), testing::StartsWith("market://details?id="));
}

TEST_F(OverlayTest, ANewLanguageStartsTheAppOverOnceTheServiceKnows) {
    const auto choose = [](const std::string& code) {
        open(LocalizationPopup::create());
        Node* row = findShown(code);
        // Brings the row into view.
        row->getParent()->setPositionY(-bottomOf(row));
        tap(row);
        tapOn(tr("select"));
    };
    server.reply("/api/battle/get_user_info.php", R"({"id": 7, "email_confirmed": true})");
    ConnectionStatusHelper::connectEventInner();
    settle();
    const Weak<Node> screen = topScreen();
    choose("ru");
    // This choice leaves touches enabled, while the next one locks them until the service has
    // answered.
    EXPECT_TRUE(isAllEnabled());

    // The service refuses.
    choose("en");
    EXPECT_FALSE(isAllEnabled());
    settle();
    step();
    EXPECT_TRUE(isAllEnabled());
    // The choice is kept despite the refusal, but the screen survives. Only an accepted change
    // starts the app over and loads the feed.
    EXPECT_EQ(currentLanguage(), "en");
    EXPECT_TRUE(screen);

    server.reply("/api/i18n/setLangMobile.php", R"({"success": true})");
    EXPECT_CALL(app, resetFeatures());
    choose("ru");
    settle();
    step();
    EXPECT_FALSE(screen);
    EXPECT_EQ(getCurrScene(), SceneType::Feed);
    EXPECT_TRUE(isAllEnabled());
}

}  // namespace
}  // namespace zorvic
