#pragma once

#include <map>
#include <optional>

#include "engine/scene/node.h"
#include "engine/text/text_layout.h"

namespace zorvic {

// A text in one font, white and anchored at its centre by default. The content size is right as soon as a setter
// returns, and measuring draws nothing. Letters that the font lacks come from the fallback fonts.
class Label : public Node {
public:
    using Letter = TextLayout::Letter;

    Label();
    // `font` is a resource file; empty or missing gives the first fallback font.
    static Label* create(const std::string& text, const std::string& font, float fontSize, Size dimensions = {},
                         TextAlign align = TextAlign::Left, VerticalAlign verticalAlign = VerticalAlign::Top);

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    void setFont(const std::string& font);
    const std::string& getFont() const { return _style.font; }
    void setFontSize(float size);
    float getFontSize() const { return _style.fontSize; }
    // Multiplied by the node's tint and opacity.
    void setTextColor(Color color);
    Color getTextColor() const { return _textColor; }
    void enableShadow(Color color, Vec2 offset);

    // Follows from the text and the dimensions alone. An empty text has no lines, and so no height.
    Size getContentSize() const override { return layout().size(); }
    // (0, 0) fits the text; (w, 0) wraps at w and is w wide; (w, h) also cuts off the lines below h.
    void setDimensions(Size dimensions);
    Size getDimensions() const { return _style.dimensions; }
    // Wraps at `width` but is only as wide as its longest line.
    void setMaxLineWidth(float width);
    void setAlignment(TextAlign align);
    void setVerticalAlignment(VerticalAlign align);
    // Lines break between any two letters, not only between words.
    void setBreakAnywhere(bool anywhere);

    float getLineHeight() const { return _style.actualLineHeight(); }
    void setLineHeight(float height);
    int getLineCount() const { return layout().lineCount(); }
    // The text with a "\n" at every line break.
    std::string getWrappedString() const { return layout().wrappedText(); }

    // Letters go by their UTF-16 index in getString(). Spaces and breaks have none.
    int getStringLength() const { return layout().length(); }
    std::optional<Letter> getLetter(int index) const { return layout().letter(index); }
    // In place of the text colour, until the text changes.
    void setLetterColor(int index, Color color);
    void setLetterOpacity(int index, int opacity);
    Color getLetterColor(int index) const;
    // Where a caret before that index stands (a box of width 0), and the index nearest to a point in the label's space.
    Rect getCaretBox(int index) const { return layout().caretBox(index); }
    int getIndexAt(Vec2 point) const { return layout().indexAt(point); }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct LetterLook {
        std::optional<Color> color;
        int opacity = 255;
    };

    template <class T>
    void changeLayout(T& field, const T& value);
    const TextLayout& layout() const;

    std::string _text;
    TextStyle _style;
    // Made when first asked for, so that a run of setters lays the text out once.
    mutable std::optional<TextLayout> _layout;
    Color _textColor = Color::White;
    Color _shadowColor;
    Vec2 _shadowOffset;
    std::map<int, LetterLook> _letterLooks;
};

}  // namespace zorvic
