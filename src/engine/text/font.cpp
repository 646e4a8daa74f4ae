/*
 * Opens font files through FreeType, picks a fallback font for characters that a font lacks, and
 * turns glyphs into images. Fonts are cached by path, and links to one file share one Font. A Font
 * has a single face with a single current size, which shaping and rasterizing both change, so each
 * sets the size it needs first. Outline fonts are rendered at the wanted size, while picture fonts
 * are loaded at a fixed size and scaled afterwards.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <filesystem>

#include "base/files.h"
#include "engine/storage/paths.h"

namespace zorvic {
namespace {

constexpr const char* kFallbackFolder = "fonts/fallback/";
// FreeType counts in sixty-fourths of a pixel.
constexpr float kSubpixels = 64;
// In ems.
constexpr float kEmboldening = 0.04f;
constexpr float kPictureTop = 0.9f;

FT_Library library() {
    static const FT_Library instance = [] {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        return opened;
    }();
    return instance;
}

// The list is kept once it has entries; an empty one is read again at the next call, so asking
// before the resources folder is set does no lasting harm.
const std::vector<std::string>& fallbackPaths() {
    static std::vector<std::string> paths;
    if (paths.empty()) {
        const std::string folder = Paths::resources() + kFallbackFolder;
        for (const std::string& name : files::list(folder)) paths.push_back(folder + name);
    }
    return paths;
}

// Writes the coverage into every channel, which gives white with premultiplied alpha. The pixels
// are copied because FreeType reuses the glyph's bitmap for the next glyph. Rows are found by
// pitch, as they may be padded.
Image whiteImage(const FT_Bitmap& coverage) {
    Image image = Image::blank(coverage.width, coverage.rows);
    uint8_t* pixel = image.pixels.data();
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* row = coverage.buffer + y * coverage.pitch;
        for (int x = 0; x < image.width; ++x) pixel = std::fill_n(pixel, Image::kChannels, row[x]);
    }
    return image;
}

// Each new pixel is the mean of the BGRA pixels that it covers.
Image resizedImage(const FT_Bitmap& source, int width, int height) {
    Image image = Image::blank(width, height);
    // The half-open range of source pixels under one new pixel, at least one wide. Shrinking 3 to
    // 2 gives 0..1 and 1..3; enlarging 2 to 4 gives 0..1 twice, then 1..2 twice, so the division
    // below never meets zero.
    const auto covered = [](int index, int count, int sourceCount) {
        const int first = index * sourceCount / count;
        return std::pair(first, std::max(first + 1, (index + 1) * sourceCount / count));
    };
    uint8_t* pixel = image.pixels.data();
    for (int y = 0; y < height; ++y) {
        const auto [top, bottom] = covered(y, height, source.rows);
        for (int x = 0; x < width; ++x) {
            const auto [left, right] = covered(x, width, source.width);
            // Reads BGRA in the order red, green, blue, alpha.
            for (const int channel : {2, 1, 0, 3}) {
                int sum = 0;
                for (int row = top; row < bottom; ++row) {
                    const uint8_t* values = source.buffer + row * source.pitch + channel;
                    for (int column = left; column < right; ++column) sum += values[column * Image::kChannels];
                }
                *pixel++ = sum / ((bottom - top) * (right - left));
            }
        }
    }
    return image;
}

}  // namespace

Font* Font::open(const std::string& path) {
    static auto& byPath = *new std::unordered_map<std::string, Font*>;
    if (const auto known = byPath.find(path); known != byPath.end()) return known->second;

    // Several font paths are links to one file.
    std::error_code error;
    const std::string target = std::filesystem::canonical(path, error).string();
    if (error) return nullptr;
    // The recursion ends after one step, because a canonical path is its own target. Both paths
    // then lead to the same Font.
    if (target != path) return byPath[path] = open(target);
    FT_Face face = nullptr;
    // A file that FreeType cannot open is remembered as null and not tried again.
    return byPath[path] = FT_New_Face(library(), path.c_str(), 0, &face) == 0 ? new Font(face) : nullptr;
}

Font* Font::named(const std::string& file) {
    static std::unordered_map<std::string, Font*> byName;
    // A null entry is looked up again at the next call, so a file that turns up later is still
    // found. The fallback is not stored under the name.
    Font*& font = byName[file];
    if (!font) font = open(Paths::find(file));
    return font ? font : firstFallbackWith(U' ');
}

Font* Font::firstFallbackWith(char32_t character) {
    for (const std::string& path : fallbackPaths()) {
        Font* font = open(path);
        if (font && font->has(character)) return font;
    }
    return nullptr;
}

// Without any font for the character this one is returned, so the result is never null.
Font* Font::orFallbackFor(char32_t character) {
    Font* font = has(character) ? this : firstFallbackWith(character);
    return font ? font : this;
}

// Glyph 0 is the one that stands for a missing character.
bool Font::has(char32_t character) const {
    return FT_Get_Char_Index(_face, character) != 0;
}

bool Font::isBold() const {
    return _face->style_flags & FT_STYLE_FLAG_BOLD;
}

bool Font::hasPictures() const {
    return !FT_IS_SCALABLE(_face);
}

void Font::setSize(float pixels) {
    if (std::exchange(_size, pixels) == pixels) return;
    if (hasPictures()) {
        // Picture fonts use their first built-in size whatever was asked; rasterizePicture does
        // the scaling.
        FT_Select_Size(_face, 0);
    } else {
        // A width of 0 means the same as the height, and a resolution of 0 means 72 dpi, where a
        // point is a pixel. 16 pixels are passed as 1024.
        FT_Set_Char_Size(_face, 0, std::lround(pixels * kSubpixels), 0, 0);
    }
}

// The face is shared with rasterize, so its size holds only until the next glyph of this font is
// rasterized at another one.
FT_Face Font::faceForShaping() {
    setSize(kShapingUnits / kSubpixels);
    return _face;
}

Font::Bitmap Font::rasterize(unsigned glyph, float size, float shift, bool embolden) {
    setSize(size);
    if (hasPictures()) return rasterizePicture(glyph, size);
    // Light hinting sharpens horizontal strokes and leaves widths as they were measured.
    if (FT_Load_Glyph(_face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_GlyphSlot slot = _face->glyph;
    // Bold is widened sideways only and then moved back by half the gain, which keeps the glyph
    // centred. At size 25 it grows by 1 pixel and moves left by half a pixel, on top of `shift`.
    const float extra = embolden ? size * kEmboldening : 0;
    if (embolden) FT_Outline_EmboldenXY(&slot->outline, std::lround(extra * kSubpixels), 0);
    FT_Outline_Translate(&slot->outline, std::lround((shift - extra / 2) * kSubpixels), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
    return {whiteImage(slot->bitmap), slot->bitmap_left, slot->bitmap_top};
}

Font::Bitmap Font::rasterizePicture(unsigned glyph, float size) {
    if (FT_Load_Glyph(_face, glyph, FT_LOAD_COLOR) != 0) return {};
    const FT_Bitmap& picture = _face->glyph->bitmap;
    // A glyph without a colour picture, such as an empty one, gives an empty Bitmap; this also
    // keeps the division below from meeting a zero width.
    if (picture.pixel_mode != FT_PIXEL_MODE_BGRA || picture.width == 0 || picture.rows == 0) return {};
    const int width = static_cast<int>(std::ceil(size * kPictureAdvance));
    // Keeps the picture's proportions: 136 by 128 scaled to a width of 20 becomes 18 high. A very
    // flat picture still gets one row.
    const int height = std::max<int>(1, width * picture.rows / picture.width);
    return {resizedImage(picture, width, height), 0, static_cast<int>(std::lround(size * kPictureTop))};
}

}  // namespace zorvic
