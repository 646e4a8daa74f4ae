/*
 * Builds a tickable box from two sprites, where the mark's visibility is itself the selected
 * state. A tap flips it and then reports the new state, while holding only scales both sprites.
 */
#include "engine/widgets/check_box.h"

namespace zorvic {

CheckBox::CheckBox(const std::string& background, const std::string& mark)
    : _background(Sprite::create()), _mark(Sprite::create()) {
    _background->setTexture(background);
    _mark->setTexture(mark);
    _mark->setVisible(false);
    addPart(_background);
    addPart(_mark);
    CheckBox::setContentSize(_background->getContentSize());
    setTouchEnabled(true);
}

CheckBox* CheckBox::create(const std::string& background, const std::string& mark) {
    return autorelease(new CheckBox(background, mark));
}

void CheckBox::setSelected(bool selected) {
    _mark->setVisible(selected);
}

bool CheckBox::isSelected() const {
    return _mark->isVisible();
}

void CheckBox::setContentSize(Size size) {
    Widget::setContentSize(size);
    const Size before = _background->getContentSize();
    // The mark keeps its share of the box: when a background 40 wide becomes 80, a mark of 20
    // becomes 40. An empty background gives no ratio, so the mark is then left as it is.
    if (before.width > 0 && before.height > 0) {
        _mark->setContentSize(
            {_mark->getWidth() * size.width / before.width, _mark->getHeight() * size.height / before.height});
    }
    _background->setContentSize(size);
    for (Sprite* picture : {_background, _mark}) picture->setPosition(size.center());
}

void CheckBox::setColor(Color tint) {
    Widget::setColor(tint);
    for (Sprite* picture : {_background, _mark}) picture->setColor(tint);
}

void CheckBox::onStateChanged() {
    for (Sprite* picture : {_background, _mark}) picture->setScale(isPressed() ? 1 + _zoom : 1);
}

void CheckBox::onTapped() {
    setSelected(!isSelected());
    // Calls a copy, so that the callback may set another one while it runs.
    if (const auto callback = _changeCallback) callback(isSelected());
    Widget::onTapped();
}

}  // namespace zorvic
