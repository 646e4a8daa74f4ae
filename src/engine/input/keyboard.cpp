/*
 * Looks up the edit box being edited anew on each call and passes the input on, so no box is held
 * between calls.
 */
#include "engine/input/keyboard.h"

#include "engine/widgets/edit_box.h"

namespace zorvic::Keyboard {

void insertText(const std::string& text) {
    if (EditBox* box = EditBox::editing()) box->insertText(text);
}

void press(Key key) {
    if (EditBox* box = EditBox::editing()) box->press(key);
}

void dismiss() {
    if (EditBox* box = EditBox::editing()) box->closeKeyboard();
}

bool isOpen() {
    return EditBox::editing() != nullptr;
}

}  // namespace zorvic::Keyboard
