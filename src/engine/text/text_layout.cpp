/*
 * Turns a UTF-8 text into lines of placed glyphs, and answers where letters and carets stand. The
 * constructor splits the text at line feeds; each paragraph is shaped whole, cut into lines by the
 * widths of its characters, and its glyphs are then dealt out to those lines. Once every paragraph
 * is in, placeLines sizes the box and gives the lines their origins. The queries after that read
 * _characters and _lines, turning UTF-16 indices into positions in _text and back.
 */
#include "engine/text/text_layout.h"

#include <utf8proc.h>

#include "base/utf8.h"
#include "engine/text/shaping.h"

namespace zorvic {
namespace {

// In ems. The fonts' own line height leaves room for every script at once, which is too loose for an interface.
constexpr float kLineHeight = 1.2f;
// In ems: what the eye takes for the height of a line of mixed capitals and small letters, which is centred.
constexpr float kLetterHeight = 0.68f;
// A text fits the width that it was measured at, whatever the rounding errors.
constexpr float kWidthTolerance = 0.01f;
// The share of a line that may stick out of a fixed height, since it holds little but space.
constexpr float kLineOverhang = 0.2f;
constexpr char32_t kLastSingleUnit = 0xFFFF;

bool isBlank(char32_t character) {
    // Relies on the order of utf8proc's categories: space, line and paragraph separators and
    // controls are neighbours. Joiners and other format characters come after them and are not
    // blank.
    const utf8proc_category_t category = utf8proc_category(character);
    return category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_CC;
}

bool isRightToLeft(char32_t character) {
    const int direction = utf8proc_get_property(character)->bidi_class;
    return direction == UTF8PROC_BIDI_CLASS_R || direction == UTF8PROC_BIDI_CLASS_AL;
}

// Both kinds of alignment list the start, the middle and the end.
template <class Alignment>
float spaceBefore(Alignment alignment, float spare) {
    // The enum values 0, 1 and 2 turn a spare 30 into 0, 15 or 30.
    return spare * static_cast<int>(alignment) / 2;
}

float wrapWidth(const TextStyle& style) {
    // A fixed width wins over maxLineWidth; with neither, lines break at line feeds alone.
    if (style.dimensions.width > 0) return style.dimensions.width;
    return style.maxLineWidth > 0 ? style.maxLineWidth : INFINITY;
}

}  // namespace

float TextStyle::actualLineHeight() const {
    return lineHeight > 0 ? lineHeight : std::round(fontSize * kLineHeight);
}

// _baseline is computed from _lineHeight, so it must stay declared after it. At font size 20 the
// line is 24 high and the baseline (24 - 13.6) / 2 = 5.2 above its bottom.
TextLayout::TextLayout(std::string_view text, const TextStyle& style)
    : _text(utf8::decode(text)),
      _characters(_text.size() + 1),
      _lineHeight(style.actualLineHeight()),
      _baseline((_lineHeight - style.fontSize * kLetterHeight) / 2) {
    // Characters beyond U+FFFF take two UTF-16 units: a letter, an emoji and a letter get 0, 1 and
    // 3, and the place after the end gets 4.
    for (size_t i = 0; i < _text.size(); ++i) {
        _characters[i].rightToLeft = isRightToLeft(_text[i]);
        _characters[i + 1].index = _characters[i].index + (_text[i] > kLastSingleUnit ? 2 : 1);
    }
    Font* font = Font::named(style.font);
    // With `<=`, a text that ends in a line feed gets an empty last line, and an empty text gets
    // one line.
    for (size_t first = 0; font && first <= _text.size();) {
        const size_t end = std::min(_text.find(U'\n', first), _text.size());
        addParagraph(static_cast<int>(first), static_cast<int>(end), *font, style);
        first = end + 1;
    }
    // Without a font no paragraph was added, yet the caret queries need a line to look at.
    if (_lines.empty()) _lines.emplace_back();
    placeLines(style);
}

void TextLayout::addParagraph(int first, int end, Font& font, const TextStyle& style) {
    const auto paragraph = shapeParagraph(std::u32string_view(_text).substr(first, end - first), font);
    for (const ShapedGlyph& glyph : paragraph->glyphs) {
        // Several glyphs may belong to one character, so their advances add up. Characters that
        // start no cluster keep width 0 for the line breaking.
        Character& character = _characters[first + glyph.character];
        character.startsCluster = true;
        character.width += glyph.advance * style.fontSize;
    }

    const std::function<bool(int)> mayBreakBefore = [&](int character) {
        return style.breaksAnywhere || paragraph->mayBreakAfter[character - first - 1];
    };
    const size_t firstLine = _lines.size();
    int start = first;
    // Runs once even for an empty paragraph, which still takes up a line.
    do {
        const int lineEnd = findLineEnd(start, end, mayBreakBefore, wrapWidth(style) + kWidthTolerance);
        // Includes lineEnd itself: at a wrap the next round gives that character to the next line,
        // while a line feed or the end of the text stays with this one.
        for (int i = start; i <= lineEnd; ++i) _characters[i].line = static_cast<int>(_lines.size());
        _lines.push_back({start, lineEnd});
        start = lineEnd;
    } while (start < end);
    placeGlyphs(*paragraph, firstLine, font.isBold(), style.fontSize);
}

// Spaces never start a new line, and a word that is longer than a line is cut where the line is full.
int TextLayout::findLineEnd(int first, int end, const std::function<bool(int)>& mayBreakBefore, float limit) const {
    int lastBreak = first;
    float width = 0;
    for (int i = first; i < end; ++i) {
        width += _characters[i].width;
        // A blank may go past the limit without ending the line. With characters 10 wide and a
        // limit of 25, "aa bb" reaches 30 at the space and is cut before the first "b", at 40.
        if (i == first || !_characters[i].startsCluster || isBlank(_text[i])) continue;
        if (mayBreakBefore(i)) lastBreak = i;
        // Without an earlier break the cut falls here. As i is past `first`, a line keeps at least
        // one character and the loop in addParagraph moves on.
        if (width > limit) return lastBreak > first ? lastBreak : i;
    }
    return end;
}

// The spaces at which a line is wrapped take no room in it.
int TextLayout::visibleEnd(size_t line) const {
    int end = _lines[line].end;
    // The last line of a paragraph keeps its trailing spaces. It is recognised as the last line so
    // far, so this must run before the next paragraph is added.
    if (line + 1 == _lines.size()) return end;
    while (end > _lines[line].first && isBlank(_text[end - 1])) --end;
    return end;
}

// The glyphs of one line stand in the same order among themselves as in the unbroken paragraph, in any direction.
void TextLayout::placeGlyphs(const ShapedParagraph& paragraph, size_t firstLine, bool bold, float fontSize) {
    const int first = _lines[firstLine].first;
    std::vector<int> ends;
    for (size_t line = firstLine; line < _lines.size(); ++line) ends.push_back(visibleEnd(line));

    int previous = -1;
    for (const ShapedGlyph& glyph : paragraph.glyphs) {
        const int position = first + glyph.character;
        Character& character = _characters[position];
        if (position >= ends[character.line - firstLine]) continue;
        Line& line = _lines[character.line];
        // Glyphs come from left to right, so the first one of a cluster marks its left edge, in
        // either direction. Until the line is full, line.width serves as the pen.
        if (std::exchange(previous, position) != position) character.left = line.width;
        if (!isBlank(_text[position])) {
            line.glyphs.push_back({glyph.font, glyph.id, bold && !glyph.font->isBold(), character.index,
                                   Vec2{line.width, 0} + glyph.offset * fontSize});
        }
        line.width += glyph.advance * fontSize;
    }
    for (size_t i = 0; i < ends.size(); ++i) placeUndrawnCharacters(_lines[firstLine + i], ends[i]);
}

// Needs the finished line width. Goes forward, so that a value copied from the character before
// carries on through a whole cluster or run of spaces.
void TextLayout::placeUndrawnCharacters(const Line& line, int visibleEnd) {
    for (int i = line.first + 1; i < line.end; ++i) {
        Character& character = _characters[i];
        const Character& before = _characters[i - 1];
        if (!character.startsCluster || isBlank(_text[i])) character.rightToLeft = before.rightToLeft;
        if (i >= visibleEnd) {
            // Spaces dropped at a wrap collapse to the edge where the reading of the line ends.
            character.left = before.rightToLeft ? 0 : line.width;
            character.width = 0;
        } else if (!character.startsCluster) {
            character.left = before.left;
            character.width = before.width;
        }
    }
}

void TextLayout::placeLines(const TextStyle& style) {
    const float limit = wrapWidth(style);
    float widest = 0;
    for (Line& line : _lines) {
        // Keeps the spare width from going below 0 when trailing spaces, or a single wide letter,
        // exceed the limit.
        line.width = std::min(line.width, limit);
        widest = std::max(widest, line.width);
    }
    const Size fixed = style.dimensions;
    _shownLineCount = lineCount();
    if (fixed.height > 0 && _lineHeight > 0) {
        const float fitting = std::max(1.f, std::floor(fixed.height / _lineHeight + kLineOverhang));
        _shownLineCount = static_cast<size_t>(std::min<float>(_shownLineCount, fitting));
    }
    const float textHeight = _shownLineCount * _lineHeight;
    _size = {fixed.width > 0 ? fixed.width : std::min(std::ceil(widest), limit),
             fixed.height > 0 ? fixed.height : textHeight};

    // With y up, lines are placed downwards from the top. Two lines of 24 centred in a height of
    // 100 start from 74 and get origins 50 and 26. Lines that are cut off get origins too, for
    // their carets.
    float y = _size.height - spaceBefore(style.verticalAlign, _size.height - textHeight);
    for (Line& line : _lines) {
        y -= _lineHeight;
        line.origin = {spaceBefore(style.align, _size.width - line.width), y};
    }
}

std::string TextLayout::wrappedText() const {
    std::string text;
    for (const Line& line : _lines) {
        if (&line != &_lines.front()) text += '\n';
        // Spaces at a wrap are kept here, although they take no room on screen.
        text += utf8::encode(std::u32string_view(_text).substr(line.first, line.end - line.first));
    }
    return text;
}

int TextLayout::characterAt(int index) const {
    // Finds the last character that starts at or before the index, so the second half of a
    // surrogate pair gives its whole character. Indices outside the text end up at its first
    // character or at the place after its end.
    const auto after = std::ranges::upper_bound(_characters, std::max(index, 0), {}, &Character::index);
    return static_cast<int>(after - _characters.begin()) - 1;
}

std::optional<TextLayout::Letter> TextLayout::letter(int index) const {
    if (index < 0 || index >= length()) return {};
    const int position = characterAt(index);
    const Character& character = _characters[position];
    if (isBlank(_text[position]) || character.line >= std::ssize(shownLines())) return {};
    const Vec2 origin = _lines[character.line].origin + Vec2{character.left, 0};
    return Letter{{origin, {character.width, _lineHeight}}, character.line};
}

float TextLayout::caretX(int position) const {
    const Line& line = _lines[_characters[position].line];
    // An empty line has no character of its own to measure from.
    if (line.first == line.end) return line.origin.x;
    const bool atEnd = position >= line.end;
    const Character& character = _characters[atEnd ? line.end - 1 : position];
    // A caret before a character stands at its left edge, or its right edge in right-to-left text;
    // after the line's last character it is the other way round.
    return line.origin.x + character.left + (atEnd != character.rightToLeft ? character.width : 0);
}

Rect TextLayout::caretBox(int index) const {
    const int position = characterAt(index);
    return {caretX(position), _lines[_characters[position].line].origin.y, 0, _lineHeight};
}

int TextLayout::indexAt(Vec2 point) const {
    // The search leaves out the last line, which thus takes the points below the text.
    const auto line =
        std::find_if(_lines.begin(), _lines.end() - 1, [&](const Line& line) { return point.y >= line.origin.y; });
    const auto distance = [&](int position) { return std::abs(caretX(position) - point.x); };
    // The place after a wrapped line's last character belongs to the next line.
    const bool wrapped = _characters[line->end].line != line - _lines.begin();
    int nearest = line->first;
    for (int i = line->first + 1; i <= line->end - wrapped; ++i) {
        // Carets do not stand inside a cluster. Every place is compared, since in mixed directions
        // x need not grow with the index.
        if ((i == line->end || _characters[i].startsCluster) && distance(i) < distance(nearest)) nearest = i;
    }
    return _characters[nearest].index;
}

}  // namespace zorvic
