/*
 * Offers one of three rows, to save, to cancel or to delete, chosen by the progress that the
 * owner's callback reports. updateUI() is the centre: it drops the old row and builds the one that
 * fits, and it runs on each entry to the stage, after a tap has acted and when a running download
 * ends. The rows take their measures from the bar's height, so the owner has to size the bar
 * before it enters.
 */
#include "ui/widgets/cards/download_widget.h"

#include "ui/toolkit.h"
#include "ui/widgets/cards/download_ring.h"

namespace zorvic {
namespace {

constexpr int kRefreshTag = 39211;
constexpr float kRefreshSeconds = 1;
// A cancelled download needs a moment to leave the queue.
constexpr float kCancelSeconds = 0.1f;
constexpr float kIconShare = 0.33f;
constexpr float kRingShare = 0.45f;

// 0 already counts as running, and 100 no longer does.
bool isDownloading(int percent) {
    return percent >= 0 && percent < 100;
}

void recolour(Node* line, Color color) {
    line->setColor(color);
    line->setOpacity(color.a);
}

}  // namespace

DownloadWidget::DownloadWidget() : _indent(indent(2)) {}

DownloadWidget* DownloadWidget::create() {
    return createInitialized<DownloadWidget>();
}

bool DownloadWidget::init() {
    if (!Widget::init()) return false;
    setName("download_bar");
    setTouchEnabled(true);
    return true;
}

void DownloadWidget::onEnter() {
    Widget::onEnter();
    updateUI();
}

void DownloadWidget::updateUI() {
    const int percent = _get_download_progress_callback();
    // Walks over a copy, because removeChild() changes the list of children. The two lines outlive
    // each rebuild.
    for (Node* child : Children(getChildren())) {
        if (child != _bottom_line && child != _top_line) removeChild(child);
    }
    // The refresh action holds a plain pointer to the ring that was just removed, so it must not
    // run again.
    stopActionByTag(kRefreshTag);
    if (isDownloading(percent)) {
        showDownloading(percent);
    } else if (percent < 0) {
        showNotDownloaded();
    } else {
        showDownloaded();
    }
}

void DownloadWidget::addRow(Node* icon, const std::string& caption) {
    // The icon's centre and the caption's left edge are one step apart: an indent of 20 with
    // dp(25) = 25 puts them at 45 and 90.
    const float step = _indent + dp(25);
    place(this, icon, Anchor::Center, {step, getHeight() / 2});
    pin(this, regularLabel(caption, QVFontSize::getS()), Anchor::Left, {2 * step, 0});
}

void DownloadWidget::showNotDownloaded() {
    addRow(picture("preview/download.png", kIconShare * getHeight(), QVColor::getLightBlueGreyTwo()), tr("save"));
    onTap([this] {
        _start_download_callback();
        updateUI();
    });
}

void DownloadWidget::showDownloaded() {
    addRow(picture("preview/delete.png", kIconShare * getHeight(), QVColor::getTomatoTwo()), tr("delete"));
    const auto remove = [this] {
        _remove_download_callback();
        updateUI();
    };
    onTap([this, remove] { confirmDownloadDeletion(guarded(this, remove)); });
}

void DownloadWidget::showDownloading(int percent) {
    DownloadRing* ring = DownloadRing::create(kRingShare * getHeight(), QVFontSize::getM() / 2);
    ring->setPercent(percent);
    addRow(ring, tr("saving") + "...");

    const auto refresh = [this, ring] {
        const int now = _get_download_progress_callback();
        // While the download runs only the ring changes. Once the value leaves 0 to 99, updateUI()
        // replaces the whole row and ends this action.
        isDownloading(now) ? ring->setPercent(now) : updateUI();
    };
    runAction(act::repeatForever(act::sequence({act::call(refresh), act::delay(kRefreshSeconds)})).tagged(kRefreshTag));

    const auto cancel = [this] {
        setTouchEnabled(false);
        _remove_download_callback();
        // Read at once, the progress could still be that of the cancelled download, and the ring
        // would come back.
        runAction(act::after(kCancelSeconds, [this] { updateUI(); }));
    };
    onTap([this, cancel] { confirmDownloadDeletion(guarded(this, cancel)); });
}

void DownloadWidget::setContentSize(Size size) {
    Widget::setContentSize(size);
    // Either line may still be null here, as the owner can size the bar before it adds them.
    for (Node* line : {_bottom_line, _top_line}) {
        if (line) line->setContentSize({size.width, line->getHeight()});
    }
    if (_top_line) moveTo(_top_line, Anchor::TopLeft, {0, size.height});
}

void DownloadWidget::setBottomLine(Color color) {
    if (!_bottom_line) _bottom_line = CustomWidgets::addBottomLine(this, color);
    recolour(_bottom_line, color);
}

void DownloadWidget::setTopLine(Color color) {
    if (!_top_line) _top_line = CustomWidgets::addTopLine(this, color);
    recolour(_top_line, color);
}

}  // namespace zorvic
