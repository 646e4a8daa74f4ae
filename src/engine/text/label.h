#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace zorvic {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

// A text in one font, white and anchored at its centre by default. The content size is right as soon as a setter
// returns, and measuring draws nothing. Letters that the font lacks come from the fallback fonts.
class Label : public Node {
public:
    struct Letter {
        // In the label's space: as wide as the letter's advance and as high as its line.
        Rect box;
        int line = 0;
    };

    Label();
    // `font` is a resource file; empty or missing gives the first fallback font.
    static Label* create(const std::string& text, const std::string& font, float fontSize, Size dimensions = {},
                         TextAlign align = TextAlign::Left, VerticalAlign verticalAlign = VerticalAlign::Top);

    void setString(const std::string& text);
    const std::string& getString() const;
    void setFont(const std::string& font);
    const std::string& getFont() const;
    void setFontSize(float size);
    float getFontSize() const;
    // Multiplied by the node's tint and opacity.
    void setTextColor(Color color);
    Color getTextColor() const;
    void enableShadow(Color color, Vec2 offset);

    // (0, 0) fits the text; (w, 0) wraps at w and is w wide; (w, h) also cuts off the lines below h.
    void setDimensions(Size dimensions);
    Size getDimensions() const;
    // Wraps at `width` but is only as wide as its longest line.
    void setMaxLineWidth(float width);
    void setAlignment(TextAlign align);
    void setVerticalAlignment(VerticalAlign align);
    // Lines break between any two letters, not only between words.
    void setBreakAnywhere(bool anywhere);

    float getLineHeight() const;
    void setLineHeight(float height);
    int getLineCount() const;
    // The text with a "\n" at every line break.
    std::string getWrappedString() const;

    // Letters go by their UTF-16 index in getString(). Spaces and breaks have none.
    int getStringLength() const;
    std::optional<Letter> getLetter(int index) const;
    // In place of the text colour, until the text changes.
    void setLetterColor(int index, Color color);
    void setLetterOpacity(int index, int opacity);
    // Where a caret before that index stands (a box of width 0), and the index nearest to a point in the label's space.
    Rect getCaretBox(int index) const;
    int getIndexAt(Vec2 point) const;
};

}  // namespace zorvic
