/*
 * Makes plain shapes and works out the colours that go with them. Rounded boxes have their sizes
 * rounded to whole pixels first, and a raised one is a stack of a darker base, a shorter face and
 * an outline. Dashed lines are drawn pixel by pixel into a texture, and a progress colour is a
 * blend between two of three given colours.
 */
#include "ui/widgets/factory/shapes.h"

#include "base/text/convert.h"
#include "ui/layout/placing.h"
#include "ui/style/colors.h"

namespace zorvic::CustomWidgets {
namespace {

constexpr int kHalf = 50;
constexpr Color kHalfWayOrange{242, 173, 41};

float whole(float value) {
    return static_cast<float>(Utils::getRoundedNumber(value));
}

ColorLayer* addLine(Node* node, Color color, Vec2 corner) {
    return pin(node, ColorLayer::create(color, {node->getWidth(), 1}), corner);
}

}  // namespace

RoundedBox* createRoundedSprite(Size size, float radius, Color fill, float borderWidth, Color borderColor,
                                bool shadow) {
    size = {whole(size.width), whole(size.height)};
    radius = whole(radius);
    RoundedBox* box = RoundedBox::create(size, radius, shadow ? getShadowColor(fill) : fill);
    RoundedBox* outlined = box;
    // The base has the shadow's colour and the face covers it from the top, leaving a band below:
    // at a height of 100 the face takes 95 and the band 5. The border goes on a transparent box
    // above both, as the face would hide one drawn on the base.
    if (shadow) {
        // Lets a fade or tint of the returned box reach the face and the outline, which are its
        // children.
        box->setCascadeOpacityEnabled(true);
        box->setCascadeColorEnabled(true);
        pin(box, RoundedBox::create({size.width, whole(size.height * (1 - kShadowShare))}, radius, fill), Anchor::Top);
        outlined = pin(box, RoundedBox::create(size, radius, Color::Transparent));
    }
    // A width that rounds to 0 draws no border.
    if (whole(borderWidth) >= 1 && borderColor.a > 0) outlined->setBorder(whole(borderWidth), borderColor);
    return box;
}

RoundedBox* createRectSpriteWithColorAndBorder(Size size, Color fill, float borderWidth, Color borderColor) {
    return createRoundedSprite(size, 0, fill, borderWidth, borderColor);
}

Texture* createDottedLineTexture(Size size, Color color, float dashLength, float gap) {
    Image image{std::max(1, static_cast<int>(size.width)), std::max(1, static_cast<int>(size.height)), {}};
    // At least 1, since the position is divided by it below.
    const float period = std::max(1.f, dashLength + gap);
    for (int index = 0; index < image.width * image.height; ++index) {
        const float x = index % image.width + 0.5f;
        // The end of the dash in whose period this pixel lies. With dashes of 6 and gaps of 4 they
        // cover 0 to 6 and 10 to 16; in an image 15 wide the second would end at 16, so all of it
        // is left out.
        const float dashEnd = std::floor(x / period) * period + dashLength;
        const Color pixel = x < dashEnd && dashEnd < image.width ? color : color.withAlpha(0);
        image.pixels.insert(image.pixels.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
    }
    return Texture::create(std::move(image));
}

ColorLayer* addBottomLine(Node* node, Color color) {
    return addLine(node, color, Anchor::BottomLeft);
}
ColorLayer* addTopLine(Node* node, Color color) {
    return addLine(node, color, Anchor::TopLeft);
}

Color getShadowColor(Color face) {
    // Four fifths of each channel in whole numbers: 255 gives 204. The alpha is kept as it is.
    const auto darker = [](int channel) { return channel * 4 / 5; };
    return {darker(face.r), darker(face.g), darker(face.b), face.a};
}

Color blendColors(Color from, Color to, float share) {
    const auto blend = [share](int start, int end) { return static_cast<int>(share * (end - start) + start); };
    return {blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b)};
}

Color getProgressColor(int percent, Color atNone, Color atHalf, Color atFull) {
    // 120 counts as 100 and -5 as 0. Below 50 the blend runs from `atNone` to `atHalf`, from there
    // on to `atFull`: 75 is 25 / 50, half of the second stretch.
    percent = std::clamp(percent, 0, 2 * kHalf);
    if (percent < kHalf) return blendColors(atNone, atHalf, static_cast<float>(percent) / kHalf);
    return blendColors(atHalf, atFull, static_cast<float>(percent - kHalf) / kHalf);
}

Color getProgressColor(int percent) {
    return getProgressColor(percent, QVColor::getTomatoTwo(), kHalfWayOrange, QVColor::getTurtleGreen());
}

}  // namespace zorvic::CustomWidgets
