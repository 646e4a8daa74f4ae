#pragma once

#include <string>

namespace zorvic {

// A text with a caret in it. Positions count Unicode characters; the caret steps over whole letters, so that an
// accent or a joined emoji is never taken apart.
class EditedText {
public:
    const std::string& text() const { return _text; }
    const std::u32string& characters() const { return _characters; }
    size_t caret() const { return _caret; }

    // Puts the caret at the end.
    void assign(const std::string& text);
    void moveCaret(size_t position);
    size_t previousStop() const;
    size_t nextStop() const;

    // Each says whether the text changed.
    bool insert(std::u32string_view characters);
    // Removes what lies between the caret and that position.
    bool eraseTo(size_t position);

private:
    size_t stopAfter(size_t position) const;

    std::string _text;
    std::u32string _characters;
    size_t _caret = 0;
};

}  // namespace zorvic
