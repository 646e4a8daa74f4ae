/*
 * Draws a percentage as a ring of plain shapes, sized as shares of the node's width. setPercent
 * throws away the children and builds them again from back to front: disc, track, arc and number.
 * showProgress wraps it for cards and adds a plate afterwards.
 */
#include "ui/widgets/basic/circle_percent_node.h"

#include <numbers>

#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr int kFull = 100;
constexpr int kFullTurn = 360;
constexpr int kDegreesPerSegment = 5;
constexpr Color kTrackColor{206, 206, 206};
constexpr Color kBackdropColor = Color::Black.withAlpha(128);

// Shares of the node's width.
constexpr float kRingThickness = 0.11f;
constexpr float kDezozaveThickness = 0.08f;
constexpr float kBackdropDiameter = 0.8f;
constexpr float kPlateDiameter = 1.12f;
constexpr float kTextWidth = 0.575f;

RoundedBox* createDisc(float diameter, Color fill) {
    return RoundedBox::create({diameter, diameter}, diameter / 2, fill);
}

// Around the origin, with round ends.
DrawNode* createArc(int degrees, float radius, float thickness, Color color) {
    const auto pointAt = [radius](int degree) {
        // Sine gives x and cosine y, so 0 degrees is the top and 90 is the right.
        const float angle = degree * 2 * std::numbers::pi_v<float> / kFullTurn;
        return Vec2{std::sin(angle), std::cos(angle)} * radius;
    };
    DrawNode* arc = DrawNode::create();
    for (int from = 0; from < degrees; from += kDegreesPerSegment) {
        // The last step is cut short: 33 percent is 118 degrees, drawn as 23 steps of 5 and one of
        // 3.
        arc->drawSegment(pointAt(from), pointAt(std::min(from + kDegreesPerSegment, degrees)), thickness / 2, color);
    }
    return arc;
}

// Every number gets the size at which two digits have the wanted width.
Label* createNumber(int percent, Color color, float diameter) {
    Label* label = boldLabel("00%", diameter, color);
    const float wanted = kTextWidth * diameter;
    // At a diameter of 100 the wanted width is 57.5, so a sample 200 wide brings the font size
    // from 100 to 29. A narrower sample is not enlarged.
    if (label->getWidth() > wanted) label->setFontSize(std::ceil(diameter * wanted / label->getWidth()));
    label->setString(std::to_string(percent) + "%");
    return label;
}

}  // namespace

CirclePercentNode* CirclePercentNode::create(Size size) {
    auto* node = createInitialized<CirclePercentNode>();
    node->initUI(size);
    return node;
}

void CirclePercentNode::initUI(Size size) {
    setContentSize(size);
    setAnchorPoint(Anchor::Center);
}

void CirclePercentNode::setPercent(int percent, Color textColor, bool showText, bool dezozaveStyle) {
    removeAllChildren();
    percent = std::clamp(percent, 0, kFull);
    const float diameter = getWidth();
    // The picture replaces the ring and the number, whatever showText says.
    if (percent == kFull && !dezozaveStyle) {
        pin(this, named("finished", pictureOfWidth("zorvic_finished.png", diameter)));
        return;
    }

    if (textColor == Color::White) pin(this, createDisc(kBackdropDiameter * diameter, kBackdropColor));
    const float thickness = diameter * (dezozaveStyle ? kDezozaveThickness : kRingThickness);
    pin(this, createDisc(diameter, Color::Transparent))->setBorder(thickness, kTrackColor);
    const Color color = dezozaveStyle ? QVColor::getTurtleGreen() : CustomWidgets::getProgressColor(percent);
    // The radius runs along the middle of the stroke: 44.5 for a width of 100 and a thickness of
    // 11, which puts the outer edge at 50.
    pin(this, createArc(percent * kFullTurn / kFull, (diameter - thickness) / 2, thickness, color));
    if (showText) pin(this, createNumber(percent, textColor, diameter));
}

void CirclePercentNode::showProgress(int percent) {
    setVisible(percent >= 1);
    if (!isVisible()) return;
    // Has to come before the plate is added, since it removes all children.
    setPercent(percent, Color::Black, false, false);
    // A thin ring alone is lost on a busy picture.
    pin(this, createDisc(kPlateDiameter * getWidth(), Color::White))->setLocalZOrder(-1);
}

}  // namespace zorvic
