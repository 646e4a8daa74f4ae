/*
 * Checks the basic widgets through their geometry and the callbacks they fire. Each test puts a
 * widget on an empty stage or builds it loose, drives it by touches or setters, and compares
 * positions, sizes and texts with numbers worked out from the sizes it passed in.
 */
#include "engine/input/touch_dispatcher.h"
#include "support/core_test.h"
#include "ui/toolkit.h"
#include "ui/widgets/basic/circle_percent_node.h"
#include "ui/widgets/basic/segmented_control.h"
#include "ui/widgets/basic/virir_uvuruzs_percents_layer.h"
#include "ui/widgets/basic/zorvic_english_slider.h"

namespace zorvic {
namespace {

using testing::ElementsAre;
using BasicWidgetsTest = CoreTest;

TEST_F(BasicWidgetsTest, RaisedButtonSinksWithItsChildrenAndComesBack) {
    ColorButton::Option look = ColorButton::filled("Go", {200, 100, 50});
    look.is_3d = true;
    ColorButton* button = place(scene(), ColorButton::createWithOption({120.7, 40.9}, look), Anchor::BottomLeft, {});
    const Node* badge = pin(button, Node::create());
    int taps = 0;
    button->onTap([&] { ++taps; });
    // The size loses its fractions, 120 x 40, and the lowest 2 units stay free below the face. The
    // face spans 2 to 40, so its middle is 21; pressed, it sinks by 2 to 19, and the badge goes
    // from 20 to 18.
    EXPECT_EQ(button->getFace()->getBoundingBox(), Rect(0, 2, 120, 38));

    for (const bool cancelled : {true, false}) {
        TouchDispatcher::began({60, 20});
        // A new colour in mid-press must not lift the button back up.
        button->setButtonColor(Color::Black);
        EXPECT_EQ(middleOf(button->getLabel()), 19);
        EXPECT_EQ(badge->getPositionY(), 18);
        cancelled ? TouchDispatcher::cancelled() : TouchDispatcher::ended({60, 20});
        EXPECT_EQ(middleOf(button->getLabel()), 21);
        EXPECT_EQ(badge->getPositionY(), 20);
    }
    // Two presses but one tap, since the cancelled touch does not count.
    EXPECT_EQ(taps, 1);
}

TEST_F(BasicWidgetsTest, ButtonArrangesIconAndCaptionAndKeepsThemInside) {
    ColorButton* button = ColorButton::createWithOption({300, 80}, ColorButton::filled("Go", Color::Black));
    button->addCenterIconAndLabel("sound_white.png", 0.5, 12, true, {});
    EXPECT_NEAR(leftOf(button->getLabel()) - rightOf(button->getIcon()), 12, 0.01);
    // Equal margins on both sides mean that icon and caption are centred as one group.
    EXPECT_NEAR(leftOf(button->getIcon()), 300 - rightOf(button->getLabel()), 0.01);

    button->addBorderIconAndLabel("sound_white.png", 0.5, 12, false, {});
    button->setText("A caption that is far too long for this button");
    EXPECT_NEAR(leftOf(button->getLabel()), 12, 0.01);
    // 300 less the border of 12. The caption is too long, so it has to shrink or be cut to end
    // before the icon.
    EXPECT_NEAR(rightOf(button->getIcon()), 288, 0.01);
    EXPECT_LT(rightOf(button->getLabel()), leftOf(button->getIcon()));
}

TEST_F(BasicWidgetsTest, SegmentsLineUpAndTheChosenOneTakesNoTaps) {
    std::vector<int> chosen;
    std::vector<SegmentedControl::Segment> segments;
    for (const Size size : {Size(100, 40), Size(150, 60), Size(120, 50)}) {
        // The index is read before the segment is added, so the callbacks get 0, 1 and 2.
        segments.emplace_back(CustomWidgets::createWidget(size),
                              [&, index = segments.size()] { chosen.push_back(index); });
    }
    const auto* control = pin(scene(), SegmentedControl::create({}, segments), Anchor::BottomLeft);
    // The widths add up, 100 + 150 + 120, and the tallest segment sets the height. The third one's
    // centre is at 250 + 60 = 310, and at 60 - 25 = 35, so the segments line up along the top.
    EXPECT_EQ(control->getContentSize(), Size(370, 60));
    EXPECT_EQ(segments[2].first->getPosition(), Vec2(310, 35));

    // The second tap on 1 hits the segment already chosen and reports nothing, which leaves 1, 0,
    // 1.
    for (const int index : {1, 1, 0, 1}) tap(segments[index].first);
    EXPECT_THAT(chosen, ElementsAre(1, 0, 1));
    EXPECT_EQ(segments[0].first->getOpacity(), 100);
    EXPECT_EQ(segments[1].first->getOpacity(), 255);
}

TEST_F(BasicWidgetsTest, SliderReportsEachNewValueWithinItsRange) {
    const std::string bar = "personal_plan/progress_empty_white.png";
    ZorvicEnglishSlider* slider = show(ZorvicEnglishSlider::create(600, bar, bar, "slider_control.png", 5));
    std::vector<int> values;
    slider->slide_callback = [&](int value) { values.push_back(value); };
    slider->setValue(7);
    // Five steps over 600 make 120 each, so the handle stands at 2. The 7 is outside the range and
    // does not move it to the end.
    EXPECT_EQ(slider->getChildByName("roller")->getPositionX(), 240);

    TouchDispatcher::began({240, 10});
    // 250 is still nearest to 2 and reports nothing. 700 and 590 report 5 once between them, -150
    // adds no 0 before the 3, 310 rounds from 2.58 to 3, and -50 gives 0. Lifting the finger at
    // the same place adds no report.
    for (const int x : {250, 700, 590, -150, 310, -50}) TouchDispatcher::moved({x, 10});
    TouchDispatcher::ended({-50, 10});
    EXPECT_THAT(values, ElementsAre(5, 3, 0));

    // With a highest value of 0 there is no step width to divide by, and the handle has to rest at
    // the start.
    EXPECT_EQ(ZorvicEnglishSlider::create(600, bar, bar, bar, 0)->getChildByName("roller")->getPositionX(), 0);
}

TEST_F(BasicWidgetsTest, RingClampsItsNumberAndFinishesOnlyInThePlainStyle) {
    CirclePercentNode* ring = CirclePercentNode::create({200, 200});
    // Looked up anew each time, as setPercent may replace the children. The number is the last of
    // them.
    const auto number = [ring] { return dynamic_cast<Label*>(ring->getChildren().back().get()); };
    ring->setPercent(-20, Color::Black, true, false);
    EXPECT_EQ(number()->getString(), "0%");
    number()->setString("00%");
    EXPECT_NEAR(number()->getWidth(), 115, 5);
    ring->setPercent(150, Color::Black, true, true);
    EXPECT_EQ(number()->getString(), "100%");
    ring->setPercent(150, Color::Black, true, false);
    // At 100 percent the plain style has one child, the finished mark, in place of the number; the
    // call before, with the last flag set, kept the number.
    ASSERT_EQ(ring->getChildren().size(), 1u);
    EXPECT_NE(ring->getChildByName("finished"), nullptr);
}

TEST_F(BasicWidgetsTest, PercentageBarFillsItsShareAndTruncatesItsNumber) {
    auto* bar = VirirUvuruzsPercentsLayer::create({400, 50}, {}, {}, {}, {}, {});
    bar->setPercents(25);
    bar->addPercents(25.9f);
    // 25 + 25.9 = 50.9 percent of a track 340 wide, about 173. The fill keeps the fraction while
    // the text drops it, so 50 and not 51.
    EXPECT_NEAR(bar->getChildren()[1]->getChildByName("filled")->getWidth(), 340 * 0.509, 0.01);
    EXPECT_EQ(dynamic_cast<Label*>(bar->getChildren().back().get())->getString(), "50 %");
}

}  // namespace
}  // namespace zorvic
