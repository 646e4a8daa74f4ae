#pragma once

#include <string>

#include "engine/render/rounded_box.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "engine/widgets/layout.h"

namespace zorvic {

// The common button: a flat or raised face with a caption, an icon and an outline, each optional. Anchored at its
// centre; `onTap` gives it its action. Children added to a raised button sink with its face. UI thread.
class ColorButton : public Widget {
public:
    struct CornersConfig {
        bool bottom_left = true, top_left = true, top_right = true, bottom_right = true;
    };

    struct TextConfig {
        std::string text{};
        float font_size = 0;
        Color text_color{};
        std::string font_name{};
    };

    // A transparent colour means "none".
    struct Option {
        Color color{};
        bool is_3d = false;
        // 5 % of the height when not above 0.
        float shadow_height = 0;
        float corner_radius = 0;
        Color pressed_color{};
        // A darker face colour when transparent.
        Color shadow_color{};
        Color border_color{};
        CornersConfig corners{};
        TextConfig text_config{};
        std::string icon{};
        // Of the face's height.
        float icon_height_ratio = 0.5f;
        // Between icon and caption when they are centred, else between each of them and its side.
        float icon_indent = 0;
        Color icon_color{};
        bool icon_left = true;
        bool icon_centered = false;
    };

    static ColorButton* createWithOption(Size size, const Option& option);
    // The usual look, to use as it is or to adjust: default corners, a bold caption of size S, darker while held.
    static Option filled(const std::string& caption, Color face, Color text = Color::White);
    // The same with a white face, and outline and caption in `color`.
    static Option outlined(const std::string& caption, Color color);

    bool initWithOption(Size size, const Option& option);
    const Option& getOption() const { return _option; }

    // Cut to whole numbers.
    void setButtonSize(Size size);
    void setButtonColor(Color color);
    // Leaves the icon where it is. A caption too wide for the face is scaled down.
    void setText(const std::string& text);
    void setTextColor(Color color);
    void addBorder(Color color);
    void removeBorder();

    void addCenterIconAndLabel(const std::string& icon, float heightRatio, float indent, bool iconLeft,
                               Color iconColor);
    void addBorderIconAndLabel(const std::string& icon, float heightRatio, float indent, bool iconLeft,
                               Color iconColor);
    void addIconAndLabel();
    void removeIconAndLabel();

    // Null when there is none. Both are replaced by setButtonSize and the icon functions.
    Label* getLabel() const { return _label; }
    Sprite* getIcon() const { return _icon; }
    RoundedBox* getFace() const { return _face; }

    // Puts the face, with caption and icon, at that height.
    void setTopNodeY(float y);
    // Moves the children that others added.
    void moveChildrenByY(float dy);

protected:
    void onStateChanged() override;

private:
    RoundedBox* addLayer(Size size, Color color, int zOrder);
    void setIcon(const std::string& icon, float heightRatio, float indent, bool iconLeft, Color iconColor);
    void fitCaption();
    void spreadIconAndCaption();
    float shadowStripHeight() const;

    Option _option;
    Layout* _container = nullptr;
    RoundedBox* _shadow = nullptr;
    RoundedBox* _face = nullptr;
    RoundedBox* _overlay = nullptr;
    RoundedBox* _border = nullptr;
    Label* _label = nullptr;
    Sprite* _icon = nullptr;
    bool _looksPressed = false;
};

}  // namespace zorvic
