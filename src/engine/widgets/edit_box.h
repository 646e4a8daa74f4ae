#pragma once

#include "engine/input/keyboard.h"
#include "engine/text/label.h"
#include "engine/widgets/edited_text.h"
#include "engine/widgets/layout.h"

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

// A text field without a background, opened by a tap or from code, even off stage. One is open at a time, and
// leaving the stage closes it.
class EditBox : public Widget {
public:
    // The numbers cross the Java bridge.
    enum class InputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };
    enum class InputFlag { Normal, Password, Sensitive, InitialCapsWord, InitialCapsSentence };
    enum class ReturnType { Default, Done, Send, Search, Go, Next };

    EditBox();
    static EditBox* create(Size size);
    // The one that is open, or null.
    static EditBox* editing();

    // Not owned. A delegate that is a node is held weakly.
    void setDelegate(EditBoxDelegate* delegate);

    // Raises no event.
    void setText(const std::string& text);
    const std::string& getText() const { return _text.text(); }
    void setFont(const std::string& font, float size);
    void setFontColor(Color color);
    void setPlaceholder(const std::string& text);
    const std::string& getPlaceholder() const { return _placeholder->getString(); }
    void setPlaceholderFont(const std::string& font, float size);
    void setPlaceholderColor(Color color);
    void setTextAlignment(TextAlign align);

    void setInputMode(InputMode mode) { _mode = mode; }
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const { return _flag; }
    // Return closes the keyboard before it is reported, unless the type is Next.
    void setReturnType(ReturnType type) { _returnType = type; }
    // In characters; 0 means no limit.
    void setMaxLength(int length) { _maxLength = length; }
    // 1 by default. With 0, no limit, return arrives as a line feed in the text; otherwise as editBoxReturn.
    void setMaxLines(int lines);
    // The size that the text needs at the box's width, for a box that grows.
    Size getTextSize() const;
    float getLineHeight() const { return _label->getLineHeight(); }

    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const { return editing() == this; }

    // What Keyboard hands to the open box.
    void insertText(const std::string& typed);
    void press(Keyboard::Key key);

    void setContentSize(Size size) override;
    void onExit() override;

protected:
    ~EditBox() override;
    void onTapped() override;
    void onStateChanged() override;

private:
    bool wraps() const { return _maxLines != 1; }
    bool accepts(char32_t character) const;
    std::u32string acceptable(const std::string& typed) const;
    void pressReturn();
    void finishEdit(bool textChanged);
    template <class Call>
    void tell(Call call);

    std::string shownText() const;
    int shownIndex(size_t characters) const;
    void refresh();
    Vec2 restingOrigin(const Label* label) const;
    Rect caretBox() const;
    void scrollToCaret();
    void restartBlinking();

    EditedText _text;
    EditBoxDelegate* _delegate = nullptr;
    std::optional<Weak<Node>> _delegateNode;
    InputMode _mode = InputMode::Any;
    InputFlag _flag = InputFlag::Normal;
    ReturnType _returnType = ReturnType::Default;
    TextAlign _align = TextAlign::Left;
    int _maxLength = 0;
    int _maxLines = 1;

    // The window cuts off the other three.
    Layout* _window;
    Label* _label;
    Label* _placeholder;
    Layout* _caret;
};

}  // namespace zorvic
