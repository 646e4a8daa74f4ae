#pragma once

#include "engine/widgets/edit_box.h"

namespace zorvic {

class Sprite;

// Where the learner writes a comment: a box that grows with its text, the send button and, on top of them, a strip that
// says what is being answered or edited. Its view places it and does the sending. UI thread.
class CommentEditPanel : public Layout, public EditBoxDelegate {
public:
    // A docked panel lies on the screen's bottom edge and casts a shadow; another has a line under it.
    static CommentEditPanel* create(float width, bool isDocked);

    const std::string& getText() const { return _editBox->getText(); }
    void setText(const std::string& text);
    void openKeyboard() { _editBox->openKeyboard(); }
    void closeKeyboard() { _editBox->closeKeyboard(); }

    // The strip lies outside the content size.
    void createCommentAdditionInfo(const std::string& caption);
    void removeCommentAdditionInfo();
    float getHeightWithStrip() const;

    void editBoxTextChanged(EditBox* box, const std::string& text) override;

    std::function<void()> send_callback;
    // The strip's cross was tapped.
    std::function<void()> cancel_callback;
    // After the strip came or went, or the panel grew by that much.
    std::function<void(float growth)> resize_callback;

private:
    void initEditBox(float width, bool isDocked);
    void changeEditBoxSize(float neededHeight);

    EditBox* _editBox = nullptr;
    Sprite* _sendIcon = nullptr;
    Node* _shadow = nullptr;
    Node* _strip = nullptr;
};

}  // namespace zorvic
