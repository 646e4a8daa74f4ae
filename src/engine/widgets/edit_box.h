#pragma once

#include "engine/text/label.h"
#include "engine/widgets/widget.h"

namespace zorvic {

class EditBox;

// What an edit box tells its owner.
class EditBoxDelegate {
public:
    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
    // Text set from inside this call raises no new one.
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    virtual void editBoxReturn(EditBox* /*box*/) {}

protected:
    ~EditBoxDelegate() = default;
};

// A text field without a background, opened by a tap or from code, even off stage. One is open at a time.
class EditBox : public Widget {
public:
    // The numbers cross the Java bridge.
    enum class InputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };
    enum class InputFlag { Normal, Password, Sensitive, InitialCapsWord, InitialCapsSentence };
    enum class ReturnType { Default, Done, Send, Search, Go, Next };

    static EditBox* create(Size size);

    // Not owned. A delegate that is a node is held weakly.
    void setDelegate(EditBoxDelegate* delegate);

    // Raises no event.
    void setText(const std::string& text);
    const std::string& getText() const;
    void setFont(const std::string& font, float size);
    void setFontColor(Color color);
    void setPlaceholder(const std::string& text);
    void setPlaceholderFont(const std::string& font, float size);
    void setPlaceholderColor(Color color);
    void setTextAlignment(TextAlign align);

    void setInputMode(InputMode mode);
    void setInputFlag(InputFlag flag);
    void setReturnType(ReturnType type);
    // In characters; 0 means no limit.
    void setMaxLength(int length);
    // 1 by default. With 0, no limit, return arrives as a line feed in the text; otherwise as editBoxReturn.
    void setMaxLines(int lines);
    // The size that the text needs at the box's width, for a box that grows.
    Size getTextSize() const;

    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const;
};

}  // namespace zorvic
