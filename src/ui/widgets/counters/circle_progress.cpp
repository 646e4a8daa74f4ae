/*
 * Shows one of two exclusive contents: a ring drawn by a shader with a label above it, or a single
 * picture. setPercent chooses between them on each call and builds the ring only when there is
 * none, so a value that falls below 100 again brings it back. The two child pointers are set and
 * cleared together and are null whenever no ring is shown.
 */
#include "ui/widgets/counters/circle_progress.h"

#include "base/format.h"
#include "ui/toolkit.h"

namespace zorvic {

CircleProgress* CircleProgress::create(float diameter, Style style) {
    CircleProgress* progress = createInitialized<CircleProgress>();
    progress->_style = std::move(style);
    progress->setContentSize({diameter, diameter});
    return progress;
}

void CircleProgress::setPercent(float percent) {
    if (percent >= 100) {
        // Removing the children ends the ring and the label, so both pointers are cleared with
        // them; the null sprite makes a later call rebuild.
        removeAllChildren();
        _progressSprite = nullptr;
        _percentLabel = nullptr;
        addPicture("zorvic_finished.png");
        return;
    }
    if (!_progressSprite) createRing();
    _progressSprite->setUniform("percent", {percent / 100});
    // The cast drops the fraction, so 99.9 still reads 99%.
    _percentLabel->setString(formatText("%d%%", static_cast<int>(percent)));
}

void CircleProgress::setPercentLabelVisible(bool visible) {
    if (_percentLabel) _percentLabel->setVisible(visible);
}

Sprite* CircleProgress::addPicture(const std::string& file) {
    return pin(this, picture(file, getHeight()));
}

void CircleProgress::createRing() {
    // The picture of completion would show through the ring.
    removeAllChildren();
    const Color color = _style.progressColor;
    _progressSprite = addPicture("progress.png");
    _progressSprite->setFlippedY(true);
    _progressSprite->setShader("progress_shader.fsh");
    _progressSprite->setUniform("progress_color", {color.r / 255.f, color.g / 255.f, color.b / 255.f});
    _progressSprite->setUniform("center_alpha", {_style.centerAlpha});
    _percentLabel = pin(this, makeLabel("", _style.fontName, _style.fontSize, _style.labelColor));
}

}  // namespace zorvic
