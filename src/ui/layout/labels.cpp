/*
 * Creates styled labels and shortens those that do not fit. The width limit and the line limit
 * share one routine, which changes the label's text and asks a test whether the result fits. It
 * finds the cut by binary search, so a long text is laid out only a few times.
 */
#include "ui/layout/labels.h"

#include <ranges>

#include "base/utf8.h"
#include "ui/style/fonts.h"

namespace zorvic {
namespace {

// Leaves the longest beginning of the label's text that fits with "..." after it.
template <class Test>
Label* cutUntil(Label* label, Test fits) {
    if (fits()) return label;
    // Cutting by code points keeps a multi-byte character from being split.
    const std::u32string text = utf8::decode(label->getString());
    const auto show = [&](size_t length) {
        std::u32string_view beginning(text.data(), length);
        // When only trimmed characters are left, npos + 1 wraps to 0 and the beginning is empty.
        // "Hello, " becomes "Hello...".
        beginning = beginning.substr(0, beginning.find_last_not_of(U" \n,.") + 1);
        label->setString(utf8::encode(beginning) + "...");
        return fits();
    };
    const auto lengths = std::views::iota(size_t{0}, text.size());
    // The search needs every length before the cut to fit and every later one not to. The full
    // length is left out, since fits() has just refused it.
    const size_t firstTooLong = std::ranges::partition_point(lengths, show) - lengths.begin();
    // The last length tried may be one that did not fit, so the right one is shown again. If
    // firstTooLong is 7, 6 characters are kept; if it is 0, "..." stays even when too wide.
    show(firstTooLong > 0 ? firstTooLong - 1 : 0);
    return label;
}

}  // namespace

Label* makeLabel(const std::string& text, const std::string& font, float size, Color color) {
    Label* label = Label::create(text, font, size);
    label->setTextColor(color);
    return label;
}

Label* regularLabel(const std::string& text, float size, Color color) {
    return makeLabel(text, QVFontName::getRegularSystem(), size, color);
}

Label* boldLabel(const std::string& text, float size, Color color) {
    return makeLabel(text, QVFontName::getBoldSystem(), size, color);
}

Label* italicLabel(const std::string& text, float size, Color color) {
    return makeLabel(text, QVFontName::getItalicSystem(), size, color);
}

Label* wrapped(Label* label, float width, TextAlign align) {
    label->setDimensions({width, 0});
    label->setAlignment(align);
    return label;
}

Label* ellipsized(Label* label, float width) {
    return cutUntil(label, [=] { return label->getWidth() <= width; });
}

Label* clampedToLines(Label* label, float width, int maxLines, TextAlign align) {
    // Wrapping comes first, because the line count depends on the width set there.
    return cutUntil(wrapped(label, width, align), [=] { return label->getLineCount() <= maxLines; });
}

}  // namespace zorvic
