/*
 * Fills a screen-sized layer with a row for each caption that is not current, and slides the rows
 * out from under the panel. init builds the list and opens it at once. A tap on the layer or on a
 * row leads to close, which slides the rows back and then removes the layer; a row reports its
 * choice right after that slide has started.
 */
#include "ui/navigation/top_panel/caption_list.h"

#include "engine/scene/stage.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr float kSlideSeconds = 0.42f;

Widget* createRow(const Layout* panel, const TopPanel::CaptionParams& caption) {
    ColorButton* button = ColorButton::createWithOption(
        panel->getContentSize(),
        {.color = panel->getBackgroundColor().withAlpha(255),
         .pressed_color = QVColor::getPaleBlue(),
         .text_config = {caption.text, QVFontSize::getM(), caption.color, QVFontName::getRegularSystem()}});
    CustomWidgets::addBottomLine(button, QVColor::getPaleBlue());
    return button;
}

}  // namespace

bool CaptionList::init(const Layout* panel, const Captions& captions, Node* arrow, const OnChoice& onChoice) {
    _arrow = arrow;
    setContentSize(Stage::visibleSize());
    onTap([this] { close(); });

    std::vector<Node*> rows;
    for (int index = 0; index < std::ssize(captions); ++index) {
        // The index still counts the skipped caption, so a row reports a position in the full
        // list: of three captions with 1 current, the rows report 0 and 2.
        if (captions[index].isCurrent) continue;
        Widget* row = createRow(panel, captions[index]);
        row->onTap([this, index, onChoice] {
            close();
            onChoice(index);
        });
        rows.push_back(row);
    }
    _rows = column(panel->getWidth(), rows, 0, Align::Left);

    Layout* frame = place(this, Layout::create(_rows->getContentSize()), Anchor::TopLeft, {0, bottomOf(panel)});
    frame->setClippingEnabled(true);
    // The rows start just above the frame, where clipping hides them: rows 200 high start at y =
    // 200 and slide down to 0.
    place(frame, _rows, Anchor::BottomLeft, {0, _rows->getHeight()});
    slideRowsTo(0, 180);
    return true;
}

void CaptionList::close() {
    onTap([] {});
    _rows->setEnabled(false);
    slideRowsTo(_rows->getHeight(), 0);
    runAction(act::sequence({act::delay(kSlideSeconds), act::removeSelf()}));
}

void CaptionList::slideRowsTo(float y, float arrowAngle) {
    _rows->stopAllActions();
    _rows->runAction(act::easeExponentialOut(act::moveTo(kSlideSeconds, {0, y})));
    // A choice makes the panel rebuild its caption, which removes the arrow while this list is
    // still sliding away.
    if (!_arrow) return;
    _arrow->stopAllActions();
    _arrow->runAction(act::easeExponentialOut(act::rotateTo(kSlideSeconds, arrowAngle)));
}

}  // namespace zorvic
