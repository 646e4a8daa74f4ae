/*
 * Holds a text both as single characters, which are edited, and as UTF-8, which is encoded anew
 * after each change. The caret's stops come from utf8proc's grapheme breaks.
 */
#include "engine/widgets/edited_text.h"

#include <utf8proc.h>

#include <algorithm>

#include "base/utf8.h"

namespace zorvic {

void EditedText::assign(const std::string& text) {
    _characters = utf8::decode(text);
    // Encoded from the decoded characters, so that both forms agree whatever came in.
    _text = utf8::encode(_characters);
    _caret = _characters.size();
}

void EditedText::moveCaret(size_t position) {
    _caret = std::min(position, _characters.size());
}

size_t EditedText::previousStop() const {
    size_t stop = 0;
    // Walks from the start, because the break rules depend on what came before.
    for (size_t next = 0; next < _caret; next = stopAfter(next)) stop = next;
    return stop;
}

size_t EditedText::nextStop() const {
    return stopAfter(_caret);
}

size_t EditedText::stopAfter(size_t position) const {
    utf8proc_int32_t state = 0;
    // The state starts empty, so the position should itself be a stop. From the last character or
    // the end, the result is the text's length.
    for (size_t next = position + 1; next < _characters.size(); ++next) {
        if (utf8proc_grapheme_break_stateful(_characters[next - 1], _characters[next], &state)) return next;
    }
    return _characters.size();
}

bool EditedText::insert(std::u32string_view characters) {
    _characters.insert(_caret, characters);
    _caret += characters.size();
    _text = utf8::encode(_characters);
    return !characters.empty();
}

bool EditedText::eraseTo(size_t position) {
    // Works both ways: with the caret at 3, position 5 removes characters 3 and 4, and position 1
    // removes 1 and 2.
    const size_t first = std::min(position, _caret);
    const size_t count = std::max(position, _caret) - first;
    _characters.erase(first, count);
    _caret = first;
    _text = utf8::encode(_characters);
    return count > 0;
}

}  // namespace zorvic
