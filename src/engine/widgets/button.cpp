/*
 * Shows a picture that fits the button's state, with a title over it, and keeps both in the middle
 * of the button. A new texture or slicing setting goes through showPicture(), which replaces the
 * picture node and ends in layOut(); a state change does so only if there is a picture for another
 * state. Picture and title hang from one face node, so that a single scale zooms both.
 */
#include "engine/widgets/button.h"

#include "engine/render/nine_patch.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"

namespace zorvic {
namespace {

constexpr float kDefaultZoom = 0.05f;
constexpr float kDefaultFontSize = 14;
// Below the title's order, since a picture is often added after the title.
constexpr int kPictureOrder = -1;

Node* createPicture(Texture* texture, bool nineSlice, const Rect& capInsets) {
    if (!nineSlice) return Sprite::createWithTexture(texture);
    auto* patch = autorelease(new NinePatch);
    patch->setTexture(texture);
    patch->setCapInsets(capInsets);
    return patch;
}

}  // namespace

Button::Button() : _zoom(kDefaultZoom) {
    setTouchEnabled(true);
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    auto* button = createInitialized<Button>();
    button->loadTextures(normal, pressed, disabled);
    return button;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    _pressed = TextureCache::load(pressed);
    _disabled = TextureCache::load(disabled);
    // Comes last because it calls showPicture(), which then sees all three textures and builds the
    // node once.
    loadTextureNormal(normal);
}

void Button::loadTextureNormal(const std::string& file) {
    _normal = TextureCache::load(file);
    showPicture();
}

void Button::loadTexturePressed(const std::string& file) {
    _pressed = TextureCache::load(file);
    showPicture();
}

void Button::setNineSliceEnabled(bool enabled) {
    _nineSlice = enabled;
    showPicture();
}

void Button::setCapInsets(const Rect& centre) {
    _capInsets = centre;
    showPicture();
}

void Button::setTitle(const std::string& text, const std::string& font, float fontSize, Color color) {
    Label* title = getTitleLabel();
    title->setFont(font);
    title->setFontSize(fontSize);
    title->setTextColor(color);
    // The text goes in last, so that layOut() measures the title in its new font and size.
    setTitleText(text);
}

void Button::setTitleText(const std::string& text) {
    getTitleLabel()->setString(text);
    layOut();
}

std::string Button::getTitleText() const {
    return _title ? _title->getString() : "";
}

Label* Button::getTitleLabel() {
    if (!_title) {
        _title = Label::create("", "", kDefaultFontSize, {}, TextAlign::Center, VerticalAlign::Center);
        face()->addChild(_title);
        layOut();
    }
    return _title;
}

void Button::setContentSize(Size size) {
    // From here on layOut() no longer takes over the size of the picture or title. It calls
    // Widget::setContentSize() itself, so its own sizing does not set this flag.
    _hasOwnSize = true;
    Widget::setContentSize(size);
    layOut();
}

void Button::setColor(Color tint) {
    Widget::setColor(tint);
    if (_picture) _picture->setColor(tint);
}

void Button::onStateChanged() {
    if (_pressed || _disabled) showPicture();
    // With the default zoom a held button is drawn at 1.05 of its size; a pressed picture takes
    // the place of the zoom.
    if (_face) _face->setScale(isPressed() && !_pressed ? 1 + _zoom : 1);
}

Node* Button::face() {
    if (!_face) {
        _face = Node::create();
        _face->setCascadeOpacityEnabled(true);
        _face->setAnchorPoint(Anchor::Center);
        addPart(_face);
    }
    return _face;
}

Texture* Button::currentTexture() const {
    // Disabled goes before pressed. The result is null when the fallback, the normal texture, is
    // missing.
    if (!isEnabled() && _disabled) return _disabled;
    return isPressed() && _pressed ? _pressed : _normal;
}

void Button::showPicture() {
    // The pointer is not owning, so it is cleared before the node leaves its parent and may be
    // freed.
    if (_picture) std::exchange(_picture, nullptr)->removeFromParent();
    if (Texture* texture = currentTexture()) {
        _picture = createPicture(texture, _nineSlice, _capInsets);
        _picture->setColor(getColor());
        face()->addChild(_picture, kPictureOrder);
    }
    layOut();
}

void Button::layOut() {
    if (!_face) return;
    if (!_hasOwnSize && (_normal || _title)) {
        // The normal texture counts even while another one is shown, so the button does not change
        // size with its state.
        Widget::setContentSize(_normal ? _normal->getSize() : _title->getContentSize());
    }
    const Size size = getContentSize();
    for (Node* piece : {_face, _picture}) {
        if (!piece) continue;
        // The face gets the button's own size, so the same centre is right for the face in the
        // button and for the picture in the face.
        piece->setContentSize(size);
        piece->setPosition(size.center());
    }
    if (_title) _title->setPosition(size.center());
}

}  // namespace zorvic
