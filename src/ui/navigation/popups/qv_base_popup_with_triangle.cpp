#include "ui/navigation/popups/qv_base_popup_with_triangle.h"

#include "ui/layout/pictures.h"
#include "ui/style/sizes.h"

namespace zorvic {

void QVBasePopupWithTriangle::initPosition(const Node* node) {
    const Vec2 bottom = node->convertToWorldSpace(node->getContentSize().at(Anchor::Bottom));
    const Vec2 top = node->convertToWorldSpace(node->getContentSize().at(Anchor::Top));
    const bool moreRoomBelow = bottom.y > visibleHeight() - top.y;
    positionMode = moreRoomBelow ? PositionMode::Below : PositionMode::Above;
    targetPoint = moreRoomBelow ? bottom : top;
}

void QVBasePopupWithTriangle::showBaseContent() {
    triangle = picture("filterPopupTriangleWhite.png");
    triangle->setAnchorPoint(Anchor::Bottom);
    triangle->setScale(plainDp(1));
    ZorvicEnglishBasePopup::showBaseContent();
    addToBackground(triangle);
}

void QVBasePopupWithTriangle::popUpAppearance() {
    setBackgroundAnchorPoint({anchorXWithinMargins(), hangsBelowTarget() ? 1 : 0});
    setBackgroundPosition(targetPoint);
    ZorvicEnglishBasePopup::popUpAppearance();
}

float QVBasePopupWithTriangle::triangleHeight() const {
    return triangle->getHeight() * std::abs(triangle->getScaleY());
}

bool QVBasePopupWithTriangle::hangsBelowTarget() const {
    if (getPositionMode() != PositionMode::Automatic) return getPositionMode() == PositionMode::Below;
    return triangleHeight() + getBackgroundSize().height <= targetPoint.y;
}

float QVBasePopupWithTriangle::anchorXWithinMargins() const {
    const float width = getBackgroundSize().width;
    if (width <= 0) return 0.5f;
    const float margin = plainDp(5);
    const float pastLeft = margin - (targetPoint.x - width / 2);
    const float pastRight = targetPoint.x + width / 2 - (visibleWidth() - margin);
    return 0.5f + (pastLeft > 0 ? -pastLeft : std::max(pastRight, 0.f)) / width;
}

void QVBasePopupWithTriangle::setBackgroundPosition(Vec2 point) {
    if (!background) return;
    const bool below = getBackgroundAnchorPoint().y == 1;
    triangle->setPosition(getBackgroundSize().at({getBackgroundAnchorPoint().x, below ? 1 : 0}));
    triangle->setScaleY(std::abs(triangle->getScaleY()) * (below ? 1 : -1));
    ZorvicEnglishBasePopup::setBackgroundPosition({point.x, point.y + (below ? -triangleHeight() : triangleHeight())});
}

void QVBasePopupWithTriangle::setBackgroundContentSize(Size size) {
    ZorvicEnglishBasePopup::setBackgroundContentSize(size);
    if (triangle) triangle->setPositionY(size.height * getBackgroundAnchorPoint().y);
}

void QVBasePopupWithTriangle::setPopupColor(Color color) {
    ZorvicEnglishBasePopup::setPopupColor(color);
    if (triangle) triangle->setColor(color);
}

void QVBasePopupWithTriangle::updateOrientation(Vec2 point) {
    updateOrientation();
    setBackgroundPosition(point);
}

}  // namespace zorvic
