/*
 * Lays out a settings form: titled blocks of rows that scroll, above a fixed panel of buttons. The
 * panel is built first and its height is taken off the body, so the rows do not end up behind it.
 * Blocks are then added with showBlock, from rows that createBaseSettingLayout can make out of a
 * caption and a control.
 */
#include "ui/navigation/sheets/settings_base_bottom_scene.h"

#include "core/screen/screen_scale.h"
#include "ui/toolkit.h"

namespace zorvic {

std::string SettingsBaseBottomScene::getTopTitle() const {
    return tr("settings");
}

// An override that adds blocks has to call this as well, or the form has neither its background
// nor its buttons.
void SettingsBaseBottomScene::showContent() {
    setBodyScrollColor(QVColor::getPaleGreyThree());
    showBottomButtonsPanel();
}

void SettingsBaseBottomScene::showBottomButtonsPanel() {
    const std::vector<BottomButton> kinds = getBottomButtons();
    // Without buttons there is no panel, and the body keeps its full height.
    if (kinds.empty()) return;

    Layout* panel = pin(this, Layout::create({getWidth(), 0}), Anchor::BottomLeft);
    // Climbs from the lower edge as buttons are added, so Cancel, added first, is below Apply.
    // With a safe area of 30, an indent of 20 and a default button height of 80, Cancel stands at
    // 50 and is 60 high, Apply stands at 130, and y ends at 230.
    float y = SafeAreaInsetsHelper::getBottom() + contentIndent;
    const auto addButton = [&](const ColorButton::Option& look, float heightShare) {
        const Size size{dp(600), QVSizes::getDefaultBtnHeight() * heightShare};
        ColorButton* button = pin(panel, ColorButton::createWithOption(size, look), Anchor::Bottom, {0, y});
        y += size.height + contentIndent;
        return button;
    };
    const Color green = QVColor::getTurtleGreen();
    if (std::ranges::count(kinds, BottomButton::Cancel) > 0) {
        addButton(ColorButton::filled(tr("personal_plan_cancel_caps"), Color::White, green), 0.75f)->onTap([this] {
            cancelFunc();
        });
    }
    if (std::ranges::count(kinds, BottomButton::Apply) > 0) {
        addButton(ColorButton::filled(tr("personal_plan_update_caps"), green), 1)->onTap([this] { updateFunc(); });
    }

    // The height is known only after the buttons are in, and y already includes the gap above the
    // last one.
    panel->setContentSize({getWidth(), y});
    panel->setBackgroundColor(Color::White);
    CustomWidgets::addTopLine(panel, QVColor::getPaleBlue());
    setBodyScrollHeight(getHeight() - y, true);
}

void SettingsBaseBottomScene::showBlock(const std::string& title, const std::string& subtitle,
                                        const std::vector<Node*>& rows) {
    // Headings are centred on tablets and start at the left on phones.
    const TextAlign align = ScreenSizeManager::isTablet() ? TextAlign::Center : TextAlign::Left;
    const float textWidth = getWidth() - 2 * contentIndent;
    std::vector<Node*> texts = {spacer(2 * contentIndent)};
    if (!title.empty()) texts.push_back(wrapped(boldLabel(title, QVFontSize::getL()), textWidth, align));
    if (!subtitle.empty()) {
        texts.push_back(wrapped(regularLabel(subtitle, QVFontSize::getS(), QVColor::getSteel()), textWidth, align));
    }
    // The first spacer is always there, so more than one entry means a title or a subtitle was
    // added. A block with neither gets just the gap above its rows.
    if (texts.size() > 1) texts.push_back(spacer(contentIndent));
    Layout* heading = column(getWidth(), texts);
    CustomWidgets::addBottomLine(heading, QVColor::getPaleBlue());

    std::vector<Node*> parts = {heading};
    parts.insert(parts.end(), rows.begin(), rows.end());
    addOnScroll(column(getWidth(), parts, 0, Align::Left));
}

// The control is made by a function because its width depends on where the caption leaves room.
Layout* SettingsBaseBottomScene::createBaseSettingLayout(const std::string& text,
                                                         const std::function<Node*(float width)>& makeControl) {
    const float margin = contentIndent;
    Layout* row = Layout::create({getWidth(), 0});
    Label* label = regularLabel(text, QVFontSize::getM());
    // Measured from the row's top left corner, with y negative downwards.
    Vec2 controlCorner{margin, -margin};
    if (ScreenSizeManager::isTablet() && !text.empty()) {
        // Caption and control stand side by side. In a row 1000 wide with a margin of 20, the
        // control starts at 460 and is 520 wide, and the caption takes 420 from 20 to 440.
        controlCorner.x = getWidth() / 2 - 2 * margin;
        place(row, wrapped(label, controlCorner.x - 2 * margin, TextAlign::Right), Anchor::TopLeft, {margin, -margin});
    } else {
        place(row, wrapped(label, getWidth() - 2 * margin), Anchor::TopLeft, controlCorner);
        // The control goes under the caption; with no text it keeps the top corner.
        if (!text.empty()) controlCorner.y = bottomOf(label) - margin;
    }
    const Node* control =
        place(row, makeControl(getWidth() - controlCorner.x - margin), Anchor::TopLeft, controlCorner);

    // The row was made with no height, so its parts hang below it. The lower of the two sets the
    // height: a control ending at -120 and a caption at -60, with a margin of 20, give 140. An
    // empty caption does not count.
    liftIntoHeight(row, margin - std::min(bottomOf(control), text.empty() ? 0 : bottomOf(label)));
    row->setBackgroundColor(Color::White);
    CustomWidgets::addBottomLine(row, QVColor::getPaleBlue());
    return row;
}

}  // namespace zorvic
