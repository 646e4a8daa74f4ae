/*
 * Shows a lesson's full description on one scrolling page: the facts, then the text, then cards of
 * similar lessons. initUI fixes the column count and card width before it starts the download, and
 * addSimilar relies on both, so it must run after them. Blocks stack in the scroll view in the
 * order they are added.
 */
#include "ui/task/task_description_base_scene.h"

#include "core/screen/screen_scale.h"
#include "ui/toolkit.h"
#include "ui/widgets/basic/dynamic_loading_scroll_view.h"
#include "ui/widgets/text/translation_widget.h"

namespace zorvic {

void TaskDescriptionBaseScene::initUI() {
    columns = ScreenSizeManager::isTablet() ? 2 : 1;
    // There is one more gap than there are columns: a width of 1000 with two columns and an indent
    // of 20 leaves (1000 - 60) / 2 = 470 for a card.
    cardWidth = (getWidth() - contentIndent * (columns + 1)) / columns;

    scroll = pin(this, DynamicLoadingScrollView::create(), Anchor::BottomLeft);
    scroll->setContentSize(getContentSize());
    scroll->setBackgroundColor(Color::White);
    scroll->setBounceEnabled(true);
    scroll->_bottom_inset = SafeAreaInsetsHelper::getBottom();
    scroll->_load_disabled = true;
    scroll->addChildWithAutoPosition(createFactsBlock(getWidth(), true));
    scroll->addChildWithAutoPosition(createText());
    startDownload();
}

void TaskDescriptionBaseScene::initTopAdditionalParams(TopPanel* panel) {
    panel->addBackButton()->setSimpleCaption(tr("dezozave_more_info"));
}

Node* TaskDescriptionBaseScene::createText() const {
    TranslationWidget* text = TranslationWidget::create(getDescription(), QVColor::getDarkGreyBlue(),
                                                        QVFontName::getRegularTTF(), QVFontSize::getS());
    text->setOnlyUrlTouchable(true);
    // Height 0 leaves the text free to grow with its lines. The width must be set before getHeight
    // is read below, or the block would be sized for unwrapped text.
    text->setDimensions(getWidth() - 2 * contentIndent, 0);

    Layout* block = Layout::create({getWidth(), text->getHeight() + dp(90)});
    pin(block, text, Anchor::BottomLeft, {contentIndent, dp(40) + contentIndent});
    CustomWidgets::addBottomLine(block, QVColor::getLightBlueGreyThree());
    return block;
}

void TaskDescriptionBaseScene::addSimilar(const std::vector<Node*>& cards) {
    // The final height is not known yet, so the block starts at 0 and its content is placed
    // downwards at negative heights.
    Layout* block = Layout::create({getWidth(), 0});
    const Node* last = place(block, boldLabel(tr("similar"), QVFontSize::getL()), Anchor::TopLeft,
                             {contentIndent, -1.5f * contentIndent});
    float rowTop = bottomOf(last) - 2 * contentIndent;
    int column = 0;
    for (Node* card : cards) {
        // With cards of 470 and an indent of 20, the columns start at 20 and 510; a third card
        // goes back to 20 in the next row.
        last = place(block, card, Anchor::TopLeft, {contentIndent + (cardWidth + contentIndent) * column, rowTop});
        column = (column + 1) % columns;
        // The next row hangs from the last card of this one, so the cards of a row are taken to be
        // equally tall.
        if (column == 0) rowTop = bottomOf(card) - contentIndent;
    }
    // If the last item ends at -600 and the indent is 20, the height is 620. With no cards, the
    // title is the last item.
    liftIntoHeight(block, contentIndent - bottomOf(last));
    scroll->addChildWithAutoPosition(block);
}

}  // namespace zorvic
