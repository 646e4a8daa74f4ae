#pragma once

#include "engine/render/texture.h"
#include "engine/text/label.h"
#include "engine/widgets/widget.h"

namespace zorvic {

// A widget with a picture for each state and a centred title; touch is on. It has its normal picture's size, or else
// its title's, until it is given another. Its tint reaches the pictures, not the title.
class Button : public Widget {
public:
    Button();
    // A state without a picture shows the normal one.
    static Button* create(const std::string& normal = {}, const std::string& pressed = {},
                          const std::string& disabled = {});

    void loadTextures(const std::string& normal, const std::string& pressed = {}, const std::string& disabled = {});
    void loadTextureNormal(const std::string& file);
    void loadTexturePressed(const std::string& file);
    // Whether a size other than the picture's keeps its corners.
    void setNineSliceEnabled(bool enabled);
    void setCapInsets(const Rect& centre);
    // How much a button without a pressed picture grows while held.
    void setZoomScale(float zoom) { _zoom = zoom; }

    void setTitle(const std::string& text, const std::string& font, float fontSize, Color color);
    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    // Never null.
    Label* getTitleLabel();

    void setContentSize(Size size) override;
    void setColor(Color tint) override;

protected:
    void onStateChanged() override;

private:
    Node* face();
    Texture* currentTexture() const;
    void showPicture();
    void layOut();

    Ref<Texture> _normal;
    Ref<Texture> _pressed;
    Ref<Texture> _disabled;
    Rect _capInsets;
    float _zoom;
    bool _nineSlice = false;
    bool _hasOwnSize = false;
    // Made when first needed, since most buttons are bare touch areas. The face holds the other two, and zooms.
    Node* _face = nullptr;
    Node* _picture = nullptr;
    Ref<Label> _title;
};

}  // namespace zorvic
