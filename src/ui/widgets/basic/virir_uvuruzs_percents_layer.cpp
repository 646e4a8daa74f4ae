/*
 * Draws a percentage as a rounded track with a gradient fill and a number to its right. The fill
 * is built once at full length inside a clipping layout, and setPercents only changes that
 * layout's width and the text. The gradient therefore stays in place and is uncovered, not
 * stretched.
 */
#include "ui/widgets/basic/virir_uvuruzs_percents_layer.h"

#include "ui/toolkit.h"

namespace zorvic {
namespace {

// Shares of the layer's width, and of its height for the bar's.
constexpr float kBarLeft = 0.025f;
constexpr float kBarWidth = 0.85f;
constexpr float kBarHeight = 0.4f;
// In a layer 400 wide the bar spans 10 to 350, and the number, centred at 374 with room for 42,
// stays within 353 to 395.
constexpr float kNumberCentre = 0.935f;
constexpr float kNumberRoom = 0.105f;

// A picture rather than a gradient layer, since a picture's corners can be rounded smoothly.
Sprite* createGradientPill(Size size, Color start, Color end) {
    constexpr int kSteps = 256;
    Image image{kSteps, 1, {}};
    for (int step = 0; step < kSteps; ++step) {
        // Dividing by 255 rather than 256 makes the first pixel exactly `start` and the last
        // exactly `end`.
        const Color color = CustomWidgets::blendColors(start, end, step / (kSteps - 1.f));
        image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
    }
    Sprite* pill = Sprite::createWithTexture(Texture::create(std::move(image)));
    pill->setContentSize(size);
    pill->setCornerRadius(size.height / 2);
    return pill;
}

}  // namespace

VirirUvuruzsPercentsLayer* VirirUvuruzsPercentsLayer::create(Size size, Color background, Color track, Color fillStart,
                                                             Color fillEnd, Color text) {
    return createInitialized<VirirUvuruzsPercentsLayer>(size, background, track, fillStart, fillEnd, text);
}

bool VirirUvuruzsPercentsLayer::init(Size size, Color background, Color track, Color fillStart, Color fillEnd,
                                     Color text) {
    setContentSize(size);
    addChild(ColorLayer::create(background, size));

    _barSize = {std::trunc(size.width * kBarWidth), std::trunc(size.height * kBarHeight)};
    Node* bar = pin(this, CustomWidgets::createRoundedSprite(_barSize, std::trunc(_barSize.height / 2), track),
                    Anchor::Left, {size.width * kBarLeft, 0});
    Layout* clip = pin(bar, named("filled", Layout::create()), Anchor::BottomLeft);
    clip->setClippingEnabled(true);
    pin(clip, createGradientPill(_barSize, fillStart, fillEnd), Anchor::BottomLeft);
    _clip = clip;

    _label = place(this, regularLabel("", plainDp(30), text), Anchor::Center, size.at({kNumberCentre, 0.5}));
    // Must come after _clip and _label are set, since setPercents uses both.
    setPercents(0);
    return true;
}

void VirirUvuruzsPercentsLayer::setPercents(float percents) {
    _percents = percents;
    // On a bar 340 wide, 25 uncovers 85. Above 100 the bar just looks full, as the pill ends
    // there, while the number still shows the value, with its fraction cut off.
    _clip->setContentSize({_barSize.width * percents / 100, _barSize.height});
    _label->setString(std::to_string(static_cast<int>(percents)) + " %");
    shrinkToWidth(_label, getWidth() * kNumberRoom);
}

}  // namespace zorvic
