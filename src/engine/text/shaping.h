#pragma once

// From the characters of a paragraph to glyphs, with direction and fallback fonts. UI thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/text/font.h"

namespace zorvic {

// Lengths are in ems, so that one shaping serves every font size.
struct ShapedGlyph {
    Font* font = nullptr;
    unsigned id = 0;
    // The first of the characters that it stands for.
    int character = 0;
    float advance = 0;
    Vec2 offset;
};

struct ShapedParagraph {
    // From left to right, as if all stood on one line.
    std::vector<ShapedGlyph> glyphs;
    // For each character, whether a line may end after it.
    std::vector<bool> mayBreakAfter;
};

// `text` holds no line feed. Recent results are remembered, since screens measure the same words again and again.
std::shared_ptr<const ShapedParagraph> shapeParagraph(std::u32string_view text, Font& font);

}  // namespace zorvic
