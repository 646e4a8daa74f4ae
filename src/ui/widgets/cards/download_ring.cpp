/*
 * Shows a download's percentage as upright text inside a ring that turns without end. Only the
 * ring picture runs the rotation, and the label is its sibling, so the text stays still. Each new
 * percentage recolours both.
 */
#include "ui/widgets/cards/download_ring.h"

#include "core/platform/native_alert.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr float kTurnSeconds = 3;
// The room inside the ring, as a share of its side.
constexpr float kHoleShare = 0.78f;

}  // namespace

DownloadRing* DownloadRing::create(float side, float fontSize) {
    return createInitialized<DownloadRing>(side, fontSize);
}

bool DownloadRing::init(float side, float fontSize) {
    setContentSize({side, side});
    setAnchorPoint(Anchor::Center);
    _ring = pin(this, named("spr", picture("preview/progress.png", side)));
    _ring->runAction(act::repeatForever(act::rotateBy(kTurnSeconds, 360)));
    _label = pin(this, named("lbl", regularLabel("00%", fontSize)));
    // Fitted once, with a two-digit sample, so the text keeps its scale while the number grows. A
    // side of 100 leaves it 78.
    shrinkToWidth(_label, kHoleShare * side);
    setPercent(0);
    return true;
}

void DownloadRing::setPercent(int percent) {
    const Color color = CustomWidgets::getProgressColor(percent);
    _ring->setColor(color);
    _label->setTextColor(color);
    _label->setString(std::to_string(percent) + "%");
}

// The alert may be answered after the widget that asked is gone, hence the guarded callback.
void confirmDownloadDeletion(std::function<void()> onConfirmed) {
    NativeAlert::confirm(tr("delete_exercise"), tr("delete_exercise_about"), tr("cancel"), tr("delete"),
                         std::move(onConfirmed));
}

}  // namespace zorvic
