/*
 * Registers the gallery pages Controls, TextBlocks, TextRuns and States, filled with sample
 * widgets. The constants at the end register their fill functions while the program starts, but
 * the functions run only when a page is opened, so the widgets and translated texts are made then.
 * The helpers before them build single rows or blocks, which the pages stack from the top down or
 * pin to an edge.
 */
#include "hosts/headless/gallery/showcase.h"
#include "ui/toolkit.h"
#include "ui/widgets/basic/circle_percent_node.h"
#include "ui/widgets/basic/segmented_control.h"
#include "ui/widgets/basic/virir_uvuruzs_percents_layer.h"
#include "ui/widgets/basic/zorvic_english_loader.h"
#include "ui/widgets/basic/zorvic_english_slider.h"
#include "ui/widgets/factory/comment_layout.h"
#include "ui/widgets/factory/content_blocks.h"
#include "ui/widgets/factory/exercise_controls.h"
#include "ui/widgets/factory/status_blocks.h"
#include "ui/widgets/factory/texts.h"

namespace zorvic {
namespace {

using namespace CustomWidgets;
using namespace QVColor;

// Two buttons of the same size side by side, so that their styles can be compared directly.
Node* buttonPair(const ColorButton::Option& left, const ColorButton::Option& right) {
    return row({ColorButton::createWithOption(dp(290, 80), left), ColorButton::createWithOption(dp(290, 80), right)},
               indent(2));
}

Node* colorButtons() {
    ColorButton::Option raised = ColorButton::filled("Raised", getTangerine());
    raised.is_3d = true;
    // The long caption is deliberate sample content: it shows what a button does with a text wider
    // than itself.
    ColorButton::Option tab = ColorButton::outlined("A caption too long for its button", getSteel());
    // Only the bottom corners are switched off here; the top ones keep their defaults.
    tab.corners = {.bottom_left = false, .bottom_right = false};
    ColorButton::Option centred = ColorButton::filled("Listen", getWaterBlue());
    centred.icon = "sound_white.png";
    centred.icon_height_ratio = 0.4f;
    centred.icon_indent = indent(2);
    // Copied before icon_centered is set, so the two differ in that as well as in icon_left.
    // Moving this line below the next one would give both a centred icon.
    ColorButton::Option spread = centred;
    centred.icon_centered = true;
    spread.icon_left = false;
    return column(0,
                  {buttonPair(ColorButton::filled(tr("continue"), getTurtleGreen()),
                              ColorButton::outlined(tr("end_game"), getAzureTwo())),
                   buttonPair(raised, tab), buttonPair(centred, spread)},
                  indent(2));
}

// The last argument is passed straight on; on the Controls page a single ring sets it, next to one
// of the same 100 percent that does not.
Node* ring(int percent, Color text, bool dezozaveStyle = false) {
    CirclePercentNode* node = CirclePercentNode::create(dp(100, 100));
    node->setPercent(percent, text, true, dezozaveStyle);
    return node;
}

Node* segments() {
    std::vector<SegmentedControl::Segment> all;
    for (const char* caption : {"Day", "Week", "Month"}) {
        ColorButton::Option look = ColorButton::filled(caption, getLightSkyBlueTwo(), Color::Black);
        // `all` holds the segments made before this one, so its size is the index of the current
        // caption. Day gets {true, true, false, false}, Week four times false, and Month {false,
        // false, true, true}, which rounds only the outer ends. The 2 is the index of the last
        // caption and has to change if captions are added or removed.
        look.corners = {all.empty(), all.empty(), all.size() == 2, all.size() == 2};
        all.emplace_back(ColorButton::createWithOption(dp(200, 64), look), nullptr);
    }
    SegmentedControl* control = SegmentedControl::create(SegmentedControl::PositionType::Horizontal, all);
    control->select(1);
    return control;
}

Node* slider() {
    const std::string bar = "personal_plan/progress_empty_white.png";
    // One picture serves as both background and foreground, so only the two colours set below tell
    // them apart.
    auto* slider = ZorvicEnglishSlider::create(560, bar, bar, "personal_plan/slider_control.png", 5);
    // The length of 560 is not wrapped in dp because the whole slider is scaled by dp(1) here;
    // doing both would scale it twice.
    slider->setScale(dp(1));
    slider->setSliderBackgroundColor(getPaleBlue());
    slider->setSliderForegroundColor(getAzureTwo());
    return slider;
}

Node* percentageBar() {
    // The five colours all differ, so parts that were mixed up would show in the picture.
    auto* bar = VirirUvuruzsPercentsLayer::create(dp(640, 60), getPaleGrey(), getPaleBlue(), getAzureTwo(),
                                                  getTurtleGreen(), getSteel());
    bar->setPercents(64);
    return bar;
}

Node* shapes() {
    const Size size = dp(130, 70);
    // The second shape is given dp(35), half of its height of dp(70), which turns its short sides
    // into half circles. The first uses dp(14) and keeps straight edges between its corners.
    return row({createRoundedSprite(size, dp(14), getSunYellow(), 0, {}, true),
                createRoundedButton(size, dp(35), getIvory(), Anchor::Center, dp(3), getTangerine()),
                createRectSpriteWithColorAndBorder(size, getPaleGrey(), dp(2), getSteel()),
                Sprite::createWithTexture(createDottedLineTexture(dp(130, 3), getSteel(), dp(10), dp(6)))},
               indent(2));
}

Node* whiteButtonsAndSector() {
    const Size size = dp(200, 70);
    // The frame gives the drawn shape a box of its own, so the row can place it like the buttons
    // beside it. Its side of dp(70) is twice the dp(35) passed for the shape.
    Node* frame = Layout::create(dp(70, 70));
    pin(frame, Utils::createDrawNode(270, dp(35), getTangerine()));
    Layout* strip =
        padded(row({createWhiteButton(size), createWhiteRoundedButton(size), frame}, indent(3)), indent(5), indent());
    // The page itself is white, so white buttons need a coloured strip behind them to be seen.
    strip->setBackgroundColor(getPaleBlue());
    return strip;
}

Node* iconCaptions() {
    // Both rows share this caption and the same icon, which leaves their placement as the thing to
    // compare. The white text needs the dark slate behind it.
    const TextRun caption{"Listen", QVFontName::getBoldSystem(), QVFontSize::getS(), Color::White};
    Node* centred = createRoundedSprite(dp(290, 70), dp(10), getSlate());
    addCenterIconAndLabel(centred, "sound_white.png", caption, 0.4f, "icon", "label", false, indent());
    Node* left = createRoundedSprite(dp(290, 70), dp(10), getSlate());
    addLeftIconAndLabel(left, "sound_white.png", caption, 0.4f, "icon", "label");
    return row({centred, left}, indent(2));
}

Node* centredRuns(float width) {
    const float size = QVFontSize::getS();
    ColorButton* button = createAudioBtn(size, {});
    // The phrase and its translation are passed as separate runs, so bold Latin and regular
    // Cyrillic letters meet in one centred block.
    Layout* block = createBothBoldNormalLabelsWithCenterAlignment(
        width, {"Break a leg! ", QVFontName::getBoldSystem(), size, getDarkGreyBlue()},
        {"Так желают удачи перед выходом на сцену", QVFontName::getRegularSystem(), size, getSteel()}, button);
    button->setButtonSize(button->getContentSize());
    button->setAnchorPoint(Anchor::Left);
    // The block was built with the button at hand, but this is the line that makes the button its
    // child.
    block->addChild(button);
    return block;
}

Node* styledTexts(float width) {
    // The trailing space separates the word from its meaning when the two are joined in one label.
    // The sizes of 40 and 30 also show how unequal letters share a line.
    const TextString word{"Lighthouse ", 40, getWaterBlue(), QVFontName::getBoldSystem()};
    const TextString meaning{"a tower whose lamp guides ships at night", 30, getSteel(),
                             QVFontName::getRegularSystem()};
    return column(width, {createLabelWithTextString(word), createBothBoldNormalLabels(width, word, meaning)}, indent());
}

// Registration does not depend on the order in which files are initialised, since pages() creates
// its map on first use. The name given here is the one that opens the page, and a second page with
// the same name would replace the first.
const Showcase kControls("Controls", [](Layout* page) {
    // The empty spacer puts the usual gap above the first visible row too. The rings cover both
    // ends of the range, 0 and 100, as well as values between. Callbacks are left empty, since the
    // widgets are only there to be looked at.
    stackDown(page,
              {spacer(0), colorButtons(), iconCaptions(), shapes(), whiteButtonsAndSector(), segments(), slider(),
               percentageBar(),
               row({ring(0, Color::Black), ring(33, Color::Black), ring(75, Color::White), ring(100, Color::Black),
                    ring(100, getDarkGreyBlue(), true)},
                   indent(2)),
               row({ZorvicEnglishLoader::create(), createBigAudioBtn({}),
                    createShowHideTranslateBtn([] { return false; }, indent()), createSkip({})},
                   indent(4))},
              indent(3));
});

const Showcase kTextBlocks("TextBlocks", [](Layout* page) {
    using ZorvicStructs::FilterAccent;
    // Taking off indent(4) leaves indent(2) on either side of a centred block. The top block and
    // the task description use the page's full width instead.
    const float width = page->getWidth() - indent(4);
    // The fields are filled by position, so this list must follow their order in the struct.
    // Several neighbours are texts, and swapping those would still compile and merely show them in
    // the wrong places.
    const TaskDescription task{"How to make pancakes for a very large family",
                               "5.01.2026",
                               "101",
                               "Anna",
                               "Teacher",
                               12,
                               {FilterAccent::British, FilterAccent::American},
                               2};
    stackDown(page,
              {createBlockTop(page->getWidth(), "Notifications", "Choose what we may remind you of, and how often",
                              getPaleGrey(), TextAlign::Left),
               createTaskDescription(page->getWidth(), task),
               createSubsDescription(width, QVFontSize::getXS(), getSteel(), {})},
              indent(2));
    // Pinned to the page rather than stacked, so the buttons stay at the bottom however tall the
    // blocks above become.
    pin(page, createNextPhraseButtons(false, 3, 10, {}, {}), Anchor::Bottom);
});

const Showcase kTextRuns("TextRuns", [](Layout* page) {
    const float width = page->getWidth() - indent(4);
    const float size = QVFontSize::getS();
    // The second label takes a list instead of one text. Its type is written out because a bare
    // pair of literals could also be read as the two ends of a single std::string. The last block
    // has a line break and a long link in its text.
    stackDown(page,
              {spacer(0), styledTexts(width),
               createBoldNormalLabelWithLeftAlignment(
                   width, "Present Perfect: ", "a past action whose result matters now", size, getDarkGreyBlue()),
               createBoldNormalLabelWithLeftAlignment(width, "Forms: ", std::vector<std::string>{"go", "went, gone"},
                                                      size, getSteel()),
               centredRuns(width),
               createCommentLayout(width, "More here:\nhttps://example.com/grammar/tenses/present-perfect-or-past",
                                   QVFontName::getRegularTTF(), size, getDarkGreyBlue(), getWaterBlue())},
              indent(4));
});

const Showcase kStates("States", [](Layout* page) {
    // Both blocks have fixed sizes and do not follow the page's width. Their buttons get
    // translated captions, while the second block's title and text are plain samples.
    stackDown(page,
              {createNoConnectionLayout(dp(640, 340), {}, tr("no_connection_title"), tr("no_connection_subtitle"),
                                        getDarkGreyBlue(), getSteel(), getAzureTwo(), false),
               createState(dp(700), dp(260), "personal_plan/lev1.png", "Nothing here yet",
                           "Lessons that you like will be kept on this page", tr("continue"), getTurtleGreen(), {})});
});

}  // namespace
}  // namespace zorvic
