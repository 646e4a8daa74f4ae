#pragma once

#include "engine/render/sprite.h"
#include "engine/widgets/widget.h"

namespace zorvic {

// A box that a tap ticks and unticks, of its background's size; touch is on. Its tint reaches both pictures.
class CheckBox : public Widget {
public:
    CheckBox(const std::string& background, const std::string& mark);
    // The mark is drawn over the background while selected.
    static CheckBox* create(const std::string& background, const std::string& mark);

    // Raises no event.
    void setSelected(bool selected);
    bool isSelected() const;
    void onChange(std::function<void(bool selected)> callback) { _changeCallback = std::move(callback); }
    // How much it grows while held; 0 switches that off.
    void setZoomScale(float zoom) { _zoom = zoom; }

    void setContentSize(Size size) override;
    void setColor(Color tint) override;

protected:
    void onStateChanged() override;
    void onTapped() override;

private:
    Sprite* _background;
    Sprite* _mark;
    std::function<void(bool)> _changeCallback;
    float _zoom = 0.1f;
};

}  // namespace zorvic
