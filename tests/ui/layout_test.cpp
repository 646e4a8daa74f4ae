/*
 * Checks the measuring and placing helpers that other widgets are built from: design units, the
 * choice of picture folder, rows and columns, scroll view stacking and the cutting of texts.
 * Expected boxes follow from the sizes given in each test, while text widths are taken from real
 * labels, so the cases do not depend on the metrics of a font. Screen size and the chosen folder
 * are global state that a test sets before it measures.
 */
#include "engine/scene/stage.h"
#include "support/core_test.h"
#include "ui/style/different_resources_manager.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

using LayoutTest = CoreTest;

Label* labelOf(const std::string& text) {
    return regularLabel(text, 30);
}

TEST_F(LayoutTest, DesignPointsFollowTheShorterSideToTheLastBit) {
    Stage::setVisibleSize({1136, 640});
    EXPECT_EQ(QVFontSize::getM(), 31.99987030029297f);
    // The comparison is exact: 0.83333f is not the float nearest to 5/6, so computing the factor
    // more precisely would already fail here.
    EXPECT_EQ(plainDp(1), 0.83333f);
    EXPECT_EQ(QVSizes::getDefaultTopPanelSize().width, 1136);
}

TEST_F(LayoutTest, PictureFolderIsChosenOnceByWidth) {
    const std::pair<float, std::string> cases[] = {{320, "640"}, {749.9, "640"}, {750, "750"},
                                                   {768, "768"}, {1080, "1080"}, {1536, "1536"}};
    for (const auto& [width, folder] : cases) {
        // Zero makes the next getTexture choose again; otherwise the folder of the previous case
        // would stay.
        DifferentResourcesManager::currScreenResolution = 0;
        Stage::setVisibleSize({width, 2000});
        DifferentResourcesManager::getTexture("");
        // The sides are swapped after the choice, which must not move the pictures to another
        // folder.
        Stage::setVisibleSize({2000, width});
        EXPECT_EQ(DifferentResourcesManager::getTexture("a"), "differentResolution/" + folder + "/a");
    }
    DifferentResourcesManager::currScreenResolution = 0;
}

TEST_F(LayoutTest, ColumnsAndRowsCountScalesAndLayersAndSkipNulls) {
    Node* layer = ColorLayer::create(Color::White, {40, 10});
    Node* scaled = CustomWidgets::createWidget({10, 10});
    scaled->setScale(2);
    // The null adds neither height nor a gap: 10 + 5 + 2 * 10 = 35. With right alignment the layer
    // starts at 100 - 40 = 60.
    EXPECT_EQ(column(100, {layer, nullptr, scaled}, 5, Align::Right)->getContentSize(), Size(100, 35));
    EXPECT_EQ(layer->getBoundingBox(), Rect(60, 25, 40, 10));
    EXPECT_EQ(scaled->getBoundingBox(), Rect(80, 0, 20, 20));

    EXPECT_EQ(row({nullptr, layer, scaled}, 5)->getContentSize(), Size(65, 20));
    EXPECT_EQ(layer->getBoundingBox(), Rect(0, 5, 40, 10));
    EXPECT_EQ(scaled->getBoundingBox(), Rect(45, 0, 20, 20));
}

TEST_F(LayoutTest, StackingInAScrollViewSizesItAndStartsAtTheTop) {
    for (const float height : {50, 500}) {
        ScrollView* view = Utils::createScrollView(ScrollView::Direction::Vertical, {100, 200});
        Node* first = spacer(height);
        stackDown(view, {first, spacer(30)}, 10);
        // The 40 are the gap of 10 and the second spacer. 50 + 40 is less than the view, so the
        // container keeps 200; 500 + 40 makes it 540.
        EXPECT_EQ(view->getInnerContainerSize().height, std::max(200.f, height + 40));
        EXPECT_EQ(first->getWorldBox().top(), 200);
    }
}

TEST_F(LayoutTest, FixLabelCutsByWordsOrCharacters) {
    struct Case {
        std::string text, fitting;
        bool byWords;
        std::string kept;
    };
    const Case cases[] = {{"one two three", "one two", true, "one two"},
                          {"абвгде", "абв", false, "абвг"},
                          {"enormous word", "eno", true, ""},
                          {"abc", "abc", false, "ab"},
                          {"W", "i", false, ""}};
    for (const Case& each : cases) {
        Label* label = labelOf(each.text);
        const int width = static_cast<int>(labelOf(each.fitting)->getWidth()) + 2;
        // The return value is the part cut off, including the space at the cut: "one two three"
        // gives " three". Both sizes are in bytes, so the Cyrillic case splits correctly too.
        EXPECT_EQ(Utils::fixLabel(label, width, each.byWords), each.text.substr(each.kept.size()));
        EXPECT_EQ(label->getString(), each.kept);
    }
}

TEST_F(LayoutTest, LongTextsEndInDotsAndShortOnesStayWhole) {
    const std::string text = "Съешь же ещё этих мягких французских булок да выпей чаю";
    const Label* line = ellipsized(labelOf(text), 200);
    EXPECT_THAT(line->getString(), testing::AllOf(testing::StartsWith("Съешь"), testing::EndsWith("...")));
    EXPECT_LE(line->getWidth(), 200);
    EXPECT_EQ(clampedToLines(labelOf(text), 200, 2)->getLineCount(), 2);
    // A text that fits keeps its own final dot and gets no others.
    EXPECT_EQ(ellipsized(labelOf("чай."), 200)->getString(), "чай.");
    EXPECT_EQ(ellipsized(labelOf(text), 0)->getString(), "...");
}

TEST_F(LayoutTest, CancellingTouchesReachesOnlyVisibleSubtrees) {
    int cancels = 0;
    Node* parent = show(Node::create());
    pin(parent, Node::create())->addTouchListener({.onCancelled = [&](const Touch*) { ++cancels; }});
    Utils::sendCancelTouchEventRecursive(scene());
    parent->setVisible(false);
    // The child itself is still visible; its hidden parent alone has to stop the walk, so the
    // count stays at 1.
    Utils::sendCancelTouchEventRecursive(scene());
    EXPECT_EQ(cancels, 1);
}

}  // namespace
}  // namespace zorvic
