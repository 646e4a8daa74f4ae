/*
 * Checks the burger menu: opening it by drag or button, closing it, its highlight and the entries
 * on offer. An open menu shifts the main frame to the right and covers the top screen, so
 * expectOpen compares the flag, the offset and the cover together. The fixture registers its
 * screens before building the menu, since the entries depend on the registry. The helpers wait out
 * the slide, except where a touch is meant to land in it.
 */
#include "engine/input/touch_dispatcher.h"
#include "support/navigation_test.h"
#include "ui/navigation/menu/menu_entries.h"
#include "ui/style/sizes.h"

namespace zorvic {
namespace {

using namespace SceneManager;
using testing::ElementsAre;

class SideMenuTest : public NavigationTest {
protected:
    SideMenuTest() {
        addBlankScreens({SceneType::Feed, SceneType::VideoCatalogue, SceneType::Dictionary});
        updateBurgerMenu();
        loadFirstScene();
    }

    // A path of one point works as a tap, because the finger goes down and up in the same place.
    static void swipe(std::vector<Vec2> path) {
        TouchDispatcher::began(path.front());
        for (const Vec2 point : path) TouchDispatcher::moved(point);
        TouchDispatcher::ended(path.back());
        wait(0.5f);
    }
    static void openMenu() {
        tapOn("menu");
        wait(0.5f);
    }
    static void expectOpen(bool open) {
        EXPECT_EQ(isBurgerMenuOpened(), open);
        EXPECT_NEAR(getMainFrame()->getPositionX(), open ? dp(556) : 0, 0.01);
        EXPECT_EQ(topScreen<BlankScreen>()->isCovered(), open);
    }
    static bool isHighlighted(const std::string& key) {
        // The highlight shows only in the colour of the entry's label.
        return static_cast<Label*>(findShown(tr(key)))->getTextColor() == Color::White;
    }
    static std::vector<MenuItem> offered() {
        std::vector<MenuItem> items;
        for (const MenuGroup& group : menuGroups()) {
            for (const MenuEntry& entry : group.entries) items.push_back(entry.item);
        }
        return items;
    }
};

TEST_F(SideMenuTest, ADragOpensItByItsLastDirection) {
    // A drag that starts vertically is not taken over, even if it turns right later. Moving 20 is
    // too short, 40 is enough. After 690 to the right, a last move of 10 to the left still closes.
    // The final case starts from the menu that the one before it left open, so the order matters.
    const std::pair<std::vector<Vec2>, bool> cases[] = {
        {{{100, 600}, {100, 650}, {600, 650}}, false},
        {{{400, 600}, {100, 600}}, false},
        {{{100, 600}, {120, 600}}, false},
        {{{10, 600}, {700, 600}, {690, 600}}, false},
        {{{100, 600}, {140, 610}}, true},
        {{{500, 600}, {460, 600}}, false},
    };
    for (const auto& [path, open] : cases) {
        swipe(path);
        expectOpen(open);
    }
}

TEST_F(SideMenuTest, AnEntryLoadsItsScreenAndStaysHighlightedOverARebuild) {
    openMenu();
    EXPECT_TRUE(isHighlighted("new_content"));
    tapOn(tr("my_dictionary"));
    wait(0.5f);
    expectOpen(false);
    EXPECT_EQ(getCurrScene(), SceneType::Dictionary);

    const Weak<Node> screen = topScreen();
    updateBurgerMenu();
    openMenu();
    EXPECT_TRUE(isHighlighted("my_dictionary"));
    EXPECT_FALSE(isHighlighted("new_content"));
    tapOn(tr("my_dictionary"));
    wait(0.5f);
    // Choosing the entry of the current screen closes the menu without loading that screen again.
    EXPECT_EQ(topScreen(), screen);

    openMenu();
    tapOn(tr("teacher_title"));
    // This entry opens another app and no screen, so the highlight stays where it was.
    EXPECT_EQ(java.calls("openApp").size(), 1u);
    EXPECT_TRUE(isHighlighted("my_dictionary"));
}

TEST_F(SideMenuTest, TheHighlightFollowsALoadFromOutsideTheMenu) {
    loadScene(SceneType::Dictionary);
    openMenu();
    EXPECT_TRUE(isHighlighted("my_dictionary"));
    EXPECT_FALSE(isHighlighted("new_content"));
}

TEST_F(SideMenuTest, TheBackKeyAndATapBesideCloseIt) {
    for (const bool draggable : {true, false}) {
        // Switching dragging off must not disable the button, the back key or the tap beside the
        // menu.
        setBurgerMenuEnabled(draggable);
        openMenu();
        expectOpen(true);
        pressBackKey();
        wait(0.5f);
        expectOpen(false);
        openMenu();
        swipe({{700, 600}});
        expectOpen(false);
    }
    EXPECT_TRUE(java.calls("showHomescreen").empty());
}

TEST_F(SideMenuTest, ATouchDuringItsSlideNeverLeavesItHalfway) {
    for (const auto& [atDown, atUp] : {std::pair{true, true}, {true, false}, {false, false}}) {
        for (const bool opening : {true, false}) {
            setBurgerMenuEnabled(atDown);
            // Each round ends in the state that the next one slides away from. Four steps later
            // the menu is still moving when the finger lands.
            opening ? forceOpenBurgerMenu() : forceCloseBurgerMenu();
            step(4);
            TouchDispatcher::began({710, 600});
            // Dragging may be switched off while the finger is down. The release must still let
            // the slide reach its end.
            setBurgerMenuEnabled(atUp);
            TouchDispatcher::ended({710, 600});
            wait(0.5f);
            expectOpen(opening);
        }
    }
}

TEST_F(SideMenuTest, ASignInScreenCannotBeDraggedAside) {
    addBlankScreens({SceneType::LoginEmail});
    loadScene(SceneType::LoginEmail);
    swipe({{100, 600}, {400, 600}});
    expectOpen(false);
    loadScene(SceneType::Feed);
    swipe({{100, 600}, {400, 600}});
    expectOpen(true);
}

TEST_F(SideMenuTest, EntriesFollowTheRegistryAndTheLanguage) {
    using enum MenuItem;
    // An entry appears once its screen is registered. TeacherApp needs none, as it leads out of
    // the app.
    EXPECT_THAT(offered(), ElementsAre(Feed, VideoExercises, Dictionary, TeacherApp));
    addBlankScreens({SceneType::GrammarCatalogue, SceneType::GrammarTrainer, SceneType::AudioExercises,
                     SceneType::YesNoGame, SceneType::Mailings, SceneType::Homework});
    EXPECT_THAT(offered(), ElementsAre(Feed, VideoExercises, AudioExercises, Grammar, GrammarTrainer, YesNoGame,
                                       Dictionary, Mailings, TeacherApp));
    LocalizationAPIManager::getInstance()->setSelectedLanguage("en");
    signInAs(R"({"id": 7, "show_homework": 1})");
    // Homework was registered above but is offered only now, with show_homework set. In English
    // the order differs and several entries are left out.
    EXPECT_THAT(offered(), ElementsAre(Homework, Feed, VideoExercises, GrammarTrainer, AudioExercises, Dictionary));
}

}  // namespace
}  // namespace zorvic
