#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"

namespace zorvic {

class Font;
struct ShapedParagraph;

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

struct TextStyle {
    std::string font;
    float fontSize = 0;
    // 0 for the font size's own.
    float lineHeight = 0;
    Size dimensions;
    float maxLineWidth = 0;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    bool breaksAnywhere = false;

    float actualLineHeight() const;
};

// A text broken into lines and placed in a box whose origin is its lower-left corner. Indices count UTF-16 units.
// UI thread only.
class TextLayout {
public:
    struct Letter {
        // As wide as the letter's advance and as high as its line.
        Rect box;
        int line = 0;
    };
    struct Glyph {
        Font* font;
        unsigned id;
        // Set where a regular fallback font stands in for a bold one.
        bool embolden;
        int index;
        // From the start of its line's baseline.
        Vec2 offset;
    };
    struct Line {
        // Its characters, without the line feed.
        int first = 0;
        int end = 0;
        float width = 0;
        // The lower-left corner.
        Vec2 origin = {};
        std::vector<Glyph> glyphs = {};
    };

    TextLayout(std::string_view text, const TextStyle& style);

    Size size() const { return _size; }
    int length() const { return _characters.back().index; }
    // Those that are cut off count too.
    int lineCount() const { return length() > 0 ? static_cast<int>(_lines.size()) : 0; }
    std::span<const Line> shownLines() const { return std::span(_lines).first(_shownLineCount); }
    // Above the bottom of a line.
    float baseline() const { return _baseline; }
    std::string wrappedText() const;

    std::optional<Letter> letter(int index) const;
    Rect caretBox(int index) const;
    int indexAt(Vec2 point) const;

private:
    struct Character {
        int index = 0;
        int line = 0;
        // Characters that are drawn as one, such as a letter and its accent, share the box of the first.
        bool startsCluster = false;
        bool rightToLeft = false;
        float left = 0;
        float width = 0;
    };

    void addParagraph(int first, int end, Font& font, const TextStyle& style);
    int findLineEnd(int first, int end, const std::function<bool(int)>& mayBreakBefore, float limit) const;
    void placeGlyphs(const ShapedParagraph& paragraph, size_t firstLine, bool bold, float fontSize);
    void placeUndrawnCharacters(const Line& line, int visibleEnd);
    int visibleEnd(size_t line) const;
    void placeLines(const TextStyle& style);
    int characterAt(int index) const;
    float caretX(int character) const;

    std::u32string _text;
    // One more than the text has, for the place after its end.
    std::vector<Character> _characters;
    std::vector<Line> _lines;
    size_t _shownLineCount = 0;
    Size _size;
    float _lineHeight;
    float _baseline;
};

}  // namespace zorvic
