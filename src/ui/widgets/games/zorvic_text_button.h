#pragma once

#include "engine/widgets/layout.h"
#include "ui/widgets/games/jigsaw_shape.h"

namespace zorvic {

class Label;

// A jigsaw piece that fits its caption, asks its owner whether a tap on it was right, and flashes if not. UI thread.
class ZorvicTextButton : public Layout {
public:
    static ZorvicTextButton* create();
    bool init() override;

    void setText(const std::string& text);
    const std::string& getText() const;
    // 0 or less fits the caption.
    void setHeight(float height);
    void setFontSize(float size);
    float getFontSize() const;

    void setZorvicColor(Color color);
    void setZorvicSelectedColor(Color color) { _selectedColor = color; }
    void setZorvicErrorColor(Color color) { _errorColor = color; }
    // Only until the next touch or animation.
    void setZorvicColorInner(Color color) { _shape.setColor(color); }

    void runWrongAnimation();
    void runShowHint();

    // Says whether the tapped piece was the right one. It may remove the piece.
    std::function<bool()> _answer_callback = [] { return false; };

private:
    void touchEvent(TouchEvent event);
    void updateContent();
    void blink(Color color, int times, int tag);

    JigsawShape _shape{this};
    Label* _caption = nullptr;
    Color _normalColor;
    Color _selectedColor;
    Color _errorColor;
    float _fixedHeight = -1;
};

}  // namespace zorvic
