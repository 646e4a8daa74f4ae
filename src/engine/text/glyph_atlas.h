#pragma once

// Glyphs at the sizes at which they are shown, packed into a few textures. UI thread only.

#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace zorvic::GlyphAtlas {

// In pixels. Larger text is stretched.
constexpr float kMaxSize = 256;
// A glyph is kept for this many positions within a pixel, so that letters are both sharp and evenly spaced.
constexpr int kPhases = 4;

struct Key {
    Font* font;
    unsigned glyph;
    float size;
    int phase;
    bool embolden;

    bool operator==(const Key&) const = default;
};

struct Entry {
    // Null for a glyph with nothing to show.
    Ref<Texture> page;
    // In pixels from the pen on the baseline.
    Rect box;
    Rect uv;
};

// Good until the next call.
const Entry& find(const Key& key);
void clear();

}  // namespace zorvic::GlyphAtlas
