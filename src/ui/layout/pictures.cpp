/*
 * Creates sprites and sizes them by scaling or by cropping, with an empty sprite in place of one
 * that could not be created, so callers can go on without a null check.
 */
#include "ui/layout/pictures.h"

#include "ui/layout/placing.h"

namespace zorvic {

Sprite* picture(const std::string& file) {
    Sprite* sprite = Sprite::create(file);
    return sprite ? sprite : Sprite::create();
}

Sprite* picture(const std::string& file, float height, Color tint) {
    Sprite* sprite = picture(file);
    sprite->setColor(tint);
    fitHeight(sprite, height);
    return sprite;
}

Sprite* pictureOfWidth(const std::string& file, float width, Color tint) {
    Sprite* sprite = picture(file);
    sprite->setColor(tint);
    fitWidth(sprite, width);
    return sprite;
}

void cropToFill(Sprite* sprite, Size size, float cornerRadius) {
    if (sprite->getTexture() && size.width > 0 && size.height > 0) {
        const Size whole = sprite->getTexture()->getSize();
        // The smaller ratio gives the largest area with the target's proportions. A 400x300
        // texture for 100x100 gives min(4, 3) = 3, so the middle 300x300 is shown.
        const Size shown = size * std::min(whole.width / size.width, whole.height / size.height);
        sprite->setTextureRect({whole.center() - shown.center(), shown});
    }
    // A scale left by fitHeight or fitWidth would multiply the new size.
    sprite->setScale(1);
    sprite->setContentSize(size);
    sprite->setCornerRadius(cornerRadius);
}

}  // namespace zorvic
