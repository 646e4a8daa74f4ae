/*
 * Lays out a description page as a scrolling column of blocks above a bar with the start button.
 * initUI only paints the background and calls startDownload; the derived screen answers with
 * showContent, which fixes the bottom height, creates the scroll view, fills it from the virtual
 * create methods and then has updateInfo refresh it. If loading fails, showDisconnect offers a
 * panel whose callback starts the download again.
 */
#include "ui/navigation/pages/description_composite_base_scene.h"

#include "core/screen/screen_scale.h"
#include "ui/toolkit.h"
#include "ui/widgets/basic/dynamic_loading_scroll_view.h"
#include "ui/widgets/factory/content_blocks.h"
#include "ui/widgets/factory/status_blocks.h"

namespace zorvic {

using ZorvicStructs::FilterAccent;

void DescriptionCompositeBaseScene::initUI() {
    addChild(ColorLayer::create(Color::White, getContentSize()));
    // Comes after the background, so that whatever the download shows, even at once, is added
    // later than the white layer.
    startDownload();
}

void DescriptionCompositeBaseScene::onEnter() {
    ZorvicEnglishBaseScene::onEnter();
    updateInfo();
}

void DescriptionCompositeBaseScene::showContent(float bottomHeight) {
    // The bar is made before the list because its height decides how much is left for the list.
    // With a height from the caller no button is made, and startButton stays null.
    if (bottomHeight == 0) bottomHeight = addStartButton()->getScaledSize().height;
    scroll = DynamicLoadingScrollView::create();
    scroll->setContentSize({getWidth(), getHeight() - bottomHeight});
    scroll->_load_disabled = true;
    pin(this, scroll, Anchor::TopLeft);

    addBlock(createCover());
    addBlock(createPostInfo(getPostDifficulty(), getPostAccent(), getPostDate()));
    addBlock(createDescription(getPostTitle(), getPostSubTitle(), getPostDescription()));
    addBlock(createAdditionalDescription());
    addBlock(createUserProgress());
    addBlock(createCommentsPanel());
    addBlock(createDownloadPanel());
    addBlock(createLastBlock());
    updateInfo();
}

void DescriptionCompositeBaseScene::addBlock(Node* block) {
    // Needs the scroll view, so it can be called only once showContent has created it.
    if (block) scroll->addChildWithAutoPosition(block);
}

Node* DescriptionCompositeBaseScene::addStartButton() {
    const Size button{getWidth() - 2 * contentIndent, QVSizes::getDefaultBtnHeight()};
    // The safe area is added below the button, which hangs from the top of the bar: a button of 80
    // with indents of 20 and an inset of 34 gives a bar of 154.
    const float height = button.height + 2 * contentIndent + SafeAreaInsetsHelper::getBottom();
    Node* bar = named("btnBack", ColorLayer::create(Color::White, {getWidth(), height}));
    CustomWidgets::addTopLine(bar, QVColor::getPaleBlue());
    addChild(bar, 1);

    startButton =
        ColorButton::createWithOption(button, ColorButton::filled(getStartBtnText(), QVColor::getTurtleGreen()));
    pin(bar, named("start", startButton), Anchor::Top, {0, -contentIndent})->onTap([this] { start(); });
    return bar;
}

Node* DescriptionCompositeBaseScene::createPostInfo(int difficulty, FilterAccent accent, const std::string& date) {
    const int height = static_cast<int>(dp(28));
    const float margin = std::floor(contentIndent);
    Layout* facts = row({CustomWidgets::createDifficultLayout(difficulty, height),
                         accent == FilterAccent::Other ? nullptr : CustomWidgets::createAccentsLayout(height, {accent}),
                         regularLabel(date, QVFontSize::getS(), QVColor::getBlueyGrey())},
                        1.5f * contentIndent);
    Layout* block = Layout::create({getWidth(), margin + height + contentIndent});
    // The point is the middle of the row's left edge. With a margin and an indent of 20 and a
    // height of 28, the block is 68 high and the row is centred at 34. Dividing by 2.f keeps the
    // half of an odd height.
    place(block, facts, Anchor::Left, {margin, contentIndent + height / 2.f});
    return block;
}

Node* DescriptionCompositeBaseScene::createDescription(const std::string& title, const std::string& subtitle,
                                                       const std::string& description) {
    const float width = getWidth() - indent(4);
    const float fontSize = QVFontSize::getS();
    // A subtitle that repeats the title is dropped too, so the same words do not stand twice.
    const bool showsSubtitle = !subtitle.empty() && subtitle != title && currentLanguage() == "ru";
    Label* text = makeLabel(description, QVFontName::getRegularTTF(), fontSize, QVColor::getDarkGreyBlue());
    return column(getWidth(),
                  {wrapped(boldLabel(title, QVFontSize::getL()), width),
                   showsSubtitle ? wrapped(regularLabel(subtitle, fontSize, QVColor::getBlueyGrey()), width) : nullptr,
                   wrapped(text, width), spacer(indent(2))},
                  indent());
}

void DescriptionCompositeBaseScene::showDisconnect() {
    // Since the panel's callback calls startDownload, a derived screen must allow for it running
    // more than once.
    Layout* panel = CustomWidgets::createNoConnectionLayout(
        getContentSize(), [this] { startDownload(); }, QVColor::getSlate());
    pin(this, panel, Anchor::TopLeft);
}

}  // namespace zorvic
