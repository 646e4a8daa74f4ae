/*
 * Drives the top panel of a blank feed screen through simulated taps and checks what the user
 * would see. The fixture loads the screen and keeps a pointer to its panel; each test then puts
 * captions, a title or a like button on it. Caption callbacks append to one shared list, so the
 * order of its entries shows which taps took effect.
 */
#include "model/sync_info.h"
#include "support/navigation_test.h"

namespace zorvic {
namespace {

using testing::ElementsAre;

class TopPanelTest : public NavigationTest {
protected:
    TopPanelTest() {
        addBlankScreens({SceneType::Feed});
        SceneManager::loadScene(SceneType::Feed);
        panel = topScreen<BlankScreen>()->topPanel;
    }

    void setCaptions(TopPanel::CaptionType type) {
        std::vector<TopPanel::CaptionParams> captions;
        // Each text is copied into its callback, which runs long after the loop has ended.
        for (const std::string text : {"One", "Two", "Three"}) {
            captions.push_back({text, [this, text] { chosen.push_back(text); }, text == "One"});
        }
        panel->setCaptions(captions, type);
    }
    static void tapAndWait(const std::string& textOrName) {
        tapOn(textOrName);
        wait(0.5f);
    }

    TopPanel* panel;
    std::vector<std::string> chosen;
};

TEST_F(TopPanelTest, TheDropdownSwitchesCaptionsAndATapOutsideOnlyClosesIt) {
    setCaptions(TopPanel::DROPDOWN);
    tapAndWait("One");
    tapAndWait("Three");
    EXPECT_TRUE(findShown("Three", panel));
    EXPECT_FALSE(findShown("One"));

    tapAndWait("Three");
    EXPECT_TRUE(findShown("One"));
    tap(Vec2{360, 100});
    wait(0.5f);
    EXPECT_FALSE(findShown("One"));
    EXPECT_THAT(chosen, ElementsAre("Three"));
}

TEST_F(TopPanelTest, TheArrowsStopAtBothEnds) {
    setCaptions(TopPanel::ARROWS);
    tapAndWait("caption_previous");
    // The start is One, so the earlier tap back adds nothing; of three taps forward the third
    // finds Three already at the end.
    for (int count = 0; count < 3; ++count) tapAndWait("caption_next");
    tapAndWait("caption_previous");
    EXPECT_THAT(chosen, ElementsAre("Two", "Three", "Two"));
}

TEST_F(TopPanelTest, ALongTitleIsCutBetweenWords) {
    std::string title;
    for (int count = 0; count < 20; ++count) title += "wonderful ";
    panel->setSimpleCaption(title);
    const auto* label = static_cast<Label*>(findShown("caption")->getChildren().front().get());
    EXPECT_THAT(label->getString(), testing::EndsWith("wonderful..."));
    EXPECT_LT(label->getWidth(), 720 * 0.8f);
}

TEST_F(TopPanelTest, TheHeartTogglesOnlyOnline) {
    std::vector<bool> changes;
    panel->addLikeButton(ZorvicStructs::SyncParameterState::No, [&changes](bool liked) { changes.push_back(liked); });
    ConnectionStatusHelper::connectEventInner();
    tapAndWait("like");
    tapAndWait("like");
    ConnectionStatusHelper::setDisconnectState();
    tapAndWait("like");
    // The third tap comes after the disconnect, so it reports no change and brings up the message
    // instead.
    EXPECT_THAT(changes, ElementsAre(true, false));
    EXPECT_TRUE(findShown(tr("cant_add_to_favorite")));
}

}  // namespace
}  // namespace zorvic
