#pragma once

#include <string>

#include "engine/render/image.h"

struct FT_FaceRec_;

namespace zorvic {

// One font file, opened once and kept for the life of the process. UI thread only.
class Font {
public:
    struct Bitmap {
        // Premultiplied: white for a letter, and its own colours for an emoji.
        Image image;
        // From the pen on the baseline to the top-left corner, with y up.
        int left = 0;
        int top = 0;
    };

    // The font of that resource file, or else the first fallback font; null when there is none either.
    static Font* named(const std::string& file);
    // This font if it has the character, or else the first fallback font that does, or else this one after all.
    Font* orFallbackFor(char32_t character);

    bool has(char32_t character) const;
    bool isBold() const;
    // Whether its glyphs are colour pictures of one size, as emoji are.
    bool hasPictures() const;

    // The face, set to a size at which an em is kShapingUnits long.
    FT_FaceRec_* faceForShaping();
    static constexpr float kShapingUnits = 1000 * 64;
    // How many ems a picture takes up in a line.
    static constexpr float kPictureAdvance = 1.2f;

    // `shift` moves the glyph right by a part of a pixel.
    Bitmap rasterize(unsigned glyph, float size, float shift, bool embolden);

private:
    explicit Font(FT_FaceRec_* face) : _face(face) {}
    static Font* open(const std::string& path);
    static Font* firstFallbackWith(char32_t character);

    void setSize(float pixels);
    Bitmap rasterizePicture(unsigned glyph, float size);

    FT_FaceRec_* _face;
    float _size = 0;
};

}  // namespace zorvic
