/*
 * Defines gallery pages for top panels, a settings sheet, popups and menu buttons. Small
 * subclasses fill the app's base scenes and popups with constant content, and their callbacks do
 * nothing. The kPages table pairs each name with a function that makes one node, and showing wraps
 * that function in a Showcase which adds the node to the page. No node is built until a page is
 * filled.
 */
#include "hosts/headless/gallery/showcase.h"
#include "model/sync_info.h"
#include "ui/navigation/create_scene.h"
#include "ui/navigation/menu/menu_button.h"
#include "ui/navigation/popups/need_update_popup.h"
#include "ui/navigation/popups/qv_base_popup_with_triangle.h"
#include "ui/navigation/popups/qv_lesson_pre_popup.h"
#include "ui/navigation/popups/zorvic_english_base_bottom_popup.h"
#include "ui/navigation/sheets/settings_base_bottom_scene.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

using namespace SettingControls;

// Long enough to test how captions are fitted and how text wraps, since both the first top panel
// and the popups use it.
constexpr const char* kSampleText = "The quick brown fox jumps over the lazy dog, and then does it once more.";

// Only the first entry passes a callback, an empty one, and sets the flag after it. The others
// leave both at their defaults.
std::vector<TopPanel::CaptionParams> sampleCaptions() {
    return {{tr("videozorvics"), {}, true}, {tr("podcasts")}, {tr("books_title")}};
}

// The scene's own panel gets the dropdown captions in initTopAdditionalParams, while initUI stacks
// further panels with other button combinations below the top of the page. One page thus compares
// the arrows and dropdown styles.
class DropdownScreen : public ZorvicEnglishBaseScene {
    void initUI() override {
        const auto nothing = [] {};
        const Size entry = dp(556, 72);
        // The leading spacer(0) is a row of no height, so the gap of dp(50) also separates the
        // first panel from what is above it.
        stackDown(this,
                  {spacer(0), TopPanel::create()->setSimpleCaption(kSampleText)->addBackButton()->addCloseBtn(),
                   TopPanel::create()->setCaptions(sampleCaptions(), TopPanel::ARROWS)->addBurgerMenuButton(),
                   TopPanel::create()
                       ->setSimpleCaption(tr("settings"))
                       ->addBackButton(true)
                       ->addLikeButton(ZorvicStructs::SyncParameterState::Yes, [](bool) {}),
                   TopPanel::create()
                       ->addSearchButton(nothing, "icon_search.png", 0.5f)
                       ->addBackButton()
                       ->addRightButton(nothing, "personal_plan/icon_settings.png", 0.4f),
                   createInitialized<MenuButton>(
                       entry, MenuEntry{.icon = "burger_menu/books.png", .title = tr("books_title"), .isNew = true}),
                   createInitialized<MenuButton>(
                       entry, MenuEntry{.icon = "burger_menu/podcasts.png", .title = tr("podcasts"), .isWeb = true})},
                  dp(50));
    }
    void initTopAdditionalParams(TopPanel* panel) override {
        panel->setCaptions(sampleCaptions(), TopPanel::DROPDOWN)->addBurgerMenuButton();
    }
};

class SampleSettings : public SettingsBaseBottomScene {
    std::vector<BottomButton> getBottomButtons() const override { return {BottomButton::Apply, BottomButton::Cancel}; }
    void showContent() override {
        // The base class puts up its own content first, and the two blocks are then added in the
        // order they should appear.
        SettingsBaseBottomScene::showContent();
        // The generic parameter pack accepts whatever arguments a control passes, so one lambda
        // serves controls whose callbacks have different signatures.
        const auto ignore = [](auto...) {};
        // Each control is wrapped in a function of the width because the setting layout supplies
        // the width when it builds the control. The copies captured by value let these functions
        // be called after showContent has returned.
        const auto days = [=](float width) {
            return createWeekCheckboxes(width, {true, false, true, false, true, false, false}, ignore);
        };
        const auto numbers = [=](float width) {
            return createSelectButtons(width, true, {{5, false}, {10, true}, {15, false}, {20, false}}, ignore);
        };
        const auto radios = [=](float width) {
            return createVerticalRadioButtons(width, {{"Morning", true}, {"Evening", false}}, ignore);
        };
        // The entries differ in how many flags they give: Writing leaves both at their defaults,
        // and Words sets the second one to false.
        const auto boxes = [=](float width) {
            return createVerticalCheckboxes(width, {{"Reading", true}, {"Writing"}, {"Words", true, false}}, ignore);
        };
        const auto slider = [=](float width) { return createSlider(width, 10, 60, 5, 25, ignore); };
        showBlock("Schedule", "When you would like to study",
                  {createBaseSettingLayout("Days", days), createBaseSettingLayout("New words a day", numbers),
                   createBaseSettingLayout("Minutes", slider), createBaseSettingLayout("", radios)});
        showBlock("Skills", "", {createBaseSettingLayout("What to train", boxes)});
    }
};

// The label wraps indent(4) short of the given width, which leaves room for the padding of
// indent(2) on either side. The result is as wide as asked for, and its height follows from the
// number of lines.
Node* sampleText(float width) {
    return padded(wrapped(regularLabel(kSampleText, QVFontSize::getM()), width - indent(4)), indent(2), indent(2));
}

class SampleBottomPopup : public ZorvicEnglishBaseBottomPopup {
    std::string getTitle() const override { return tr("settings"); }
    void initUI() override { setContent(sampleText(getPopupWidth())); }
};

class SampleTrianglePopup : public QVBasePopupWithTriangle {
public:
    // The target is set before the base init runs, so that anything the base lays out can already
    // rely on it.
    bool init(Vec2 target) {
        initPosition(target);
        return QVBasePopupWithTriangle::init();
    }

private:
    // The text is built first because its measured size decides the size of the background. If the
    // text changes, the background follows without any number to adjust here.
    void showContent() override {
        Node* text = sampleText(dp(400));
        setBackgroundContentSize(text->getContentSize());
        addRoundedCorners();
        addToBackground(text);
    }
};

// The maker is a plain function pointer, so it can't carry captured state. It is stored and called
// only when the page is filled: these constants are initialised before main, too early to create
// nodes.
Showcase showing(const std::string& name, Node* (*make)()) {
    return {name, [make](Layout* page) { page->addChild(make()); }};
}

// Each lambda spells out Node* as its return type. Without that it would return the concrete
// widget's pointer type and would not convert to the function pointer that showing takes.
const Showcase kPages[] = {
    showing("TopPanels", []() -> Node* { return createScene<DropdownScreen>(SceneType::None); }),
    showing("SettingsSheet", []() -> Node* { return createScene<SampleSettings>(SceneType::None); }),
    showing("BottomPopup", []() -> Node* { return createInitialized<SampleBottomPopup>(); }),
    showing("TrianglePopup",
            []() -> Node* {
                // The target is near the left edge and halfway up the screen, so the popup has to
                // place itself beside a point that isn't central.
                return createInitialized<SampleTrianglePopup>(Vec2{dp(60), visibleHeight() / 2});
            }),
    showing("LessonPopup", []() -> Node* { return QVLessonPrePopup::create(QVLessonPrePopup::Lesson::Dialogue, 37); }),
    showing("UpdatePopup", []() -> Node* { return NeedUpdatePopup::create("2.6"); }),
};

}  // namespace
}  // namespace zorvic
