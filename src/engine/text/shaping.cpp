#include "engine/text/shaping.h"

#include <linebreak.h>
#include <raqm.h>
#include <utf8proc.h>

namespace zorvic {
namespace {

constexpr size_t kMaxRememberedCharacters = 100'000;
constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr char32_t kIdeograph = 0x4E00;

bool isRegionalIndicator(char32_t character) {
    return character >= 0x1F1E6 && character <= 0x1F1FF;
}

bool isVariationSelector(char32_t character) {
    return character >= 0xFE00 && character <= 0xFE0F;
}

// No font draws control characters, and the shaper would start a new paragraph at some.
std::u32string withoutControls(std::u32string_view text) {
    std::u32string plain(text);
    for (char32_t& character : plain) {
        const utf8proc_category_t category = utf8proc_category(character);
        if (character == U'\t' || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP) {
            character = U' ';
        } else if (category == UTF8PROC_CATEGORY_CC) {
            character = kZeroWidthSpace;
        }
    }
    return plain;
}

// Marks and joiners stay in the font of their letter, or they could not combine with it.
Font* chooseFont(char32_t character, Font& own, Font& previous) {
    const utf8proc_category_t category = utf8proc_category(character);
    if (category == UTF8PROC_CATEGORY_CF || isVariationSelector(character)) return &previous;
    const bool isMark = category >= UTF8PROC_CATEGORY_MN && category <= UTF8PROC_CATEGORY_ME;
    return (isMark ? previous : own).orFallbackFor(character);
}

// Screens colour single letters, which a ligature would tie together. libraqm 0.7 leaks every font feature that it is
// given, so the "f" gets a language, and with it a run, of its own. The other letters have the language of the
// process locale, which a JVM sets: hence tags that no locale has.
void preventLigatures(raqm_t* shaper, const std::u32string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        const bool ties = text[i] == U'f' && std::u32string_view(U"fil").find(text[i + 1]) != std::u32string_view::npos;
        if (ties) raqm_set_language(shaper, i % 2 ? "en-x-odd" : "en-x-even", i, 1);
    }
}

std::vector<ShapedGlyph> shapeGlyphs(const std::u32string& text, Font& own) {
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    const std::vector<uint32_t> characters(text.begin(), text.end());
    if (!raqm_set_text(shaper.get(), characters.data(), characters.size())) return {};
    std::vector<Font*> fonts;
    for (size_t i = 0; i < text.size(); ++i) {
        fonts.push_back(chooseFont(text[i], own, i > 0 ? *fonts.back() : own));
        raqm_set_freetype_face_range(shaper.get(), fonts.back()->faceForShaping(), i, 1);
    }
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    preventLigatures(shaper.get(), text);
    if (!raqm_layout(shaper.get())) return {};

    size_t count = 0;
    const raqm_glyph_t* shaped = raqm_get_glyphs(shaper.get(), &count);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (const raqm_glyph_t& glyph : std::span(shaped, count)) {
        Font* font = fonts[glyph.cluster];
        const int character = static_cast<int>(glyph.cluster);
        if (!font->hasPictures()) {
            glyphs.push_back({font, glyph.index, character, glyph.x_advance / Font::kShapingUnits,
                              Vec2{glyph.x_offset, glyph.y_offset} / Font::kShapingUnits});
        } else if (glyphs.empty() || glyphs.back().character != character || glyph.x_advance != 0) {
            glyphs.push_back({font, glyph.index, character, Font::kPictureAdvance, {}});
        }
    }
    return glyphs;
}

std::vector<bool> findBreaks(const std::u32string& text) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    std::vector<utf32_t> characters(text.begin(), text.end());
    // libunibreak 1.1 aborts on the letters that flags are made of. A flag breaks as an ideograph does.
    std::ranges::replace_if(characters, isRegionalIndicator, kIdeograph);
    std::string kinds(text.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(characters.data(), characters.size(), nullptr, kinds.data());
    std::vector<bool> breaks;
    for (const char kind : kinds) breaks.push_back(kind == LINEBREAK_ALLOWBREAK || kind == LINEBREAK_MUSTBREAK);
    return breaks;
}

}  // namespace

std::shared_ptr<const ShapedParagraph> shapeParagraph(std::u32string_view text, Font& font) {
    static std::map<Font*, std::unordered_map<std::u32string, std::shared_ptr<const ShapedParagraph>>> remembered;
    static size_t rememberedCharacters = 0;
    if (rememberedCharacters > kMaxRememberedCharacters) {
        remembered.clear();
        rememberedCharacters = 0;
    }

    auto& paragraph = remembered[&font][std::u32string(text)];
    if (!paragraph) {
        const std::u32string plain = withoutControls(text);
        paragraph = std::make_shared<ShapedParagraph>(
            plain.empty() ? ShapedParagraph() : ShapedParagraph{shapeGlyphs(plain, font), findBreaks(plain)});
        rememberedCharacters += text.size();
    }
    return paragraph;
}

}  // namespace zorvic
