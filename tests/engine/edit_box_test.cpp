/*
 * Drives an edit box with simulated keys, pasted text and taps, then checks its text, caret and
 * size. Every test starts with one box in the scene and an owner as its delegate, which lists the
 * calls it hears so that their order can be compared. Typed input reaches a box only after a tap
 * or openKeyboard() has opened it.
 */
#include "engine/widgets/edit_box.h"

#include "support/engine_test.h"

namespace zorvic {
namespace {

using Keyboard::Key;
using testing::ElementsAre;

struct Owner : Node, EditBoxDelegate {
    void editBoxEditingDidBegin(EditBox*) override { heard.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { heard.push_back("end"); }
    void editBoxReturn(EditBox*) override { heard.push_back("return"); }
    void editBoxTextChanged(EditBox* box, const std::string& text) override {
        // Setting the text inside the callback causes no second report, and text must keep its old
        // value meanwhile: for "a\n" the box ends up with "a" while the list gets "a\n".
        if (text.ends_with('\n')) box->setText(text.substr(0, text.size() - 1));
        heard.push_back(text);
    }
    std::vector<std::string> heard;
};

class EditBoxTest : public EngineTest {
protected:
    EditBox* createBox() {
        EditBox* made = EditBox::create({300, 60});
        made->setPosition(200, 200);
        made->setFont("", 30);
        made->setDelegate(owner);
        return made;
    }

    // The label that shows the text, and the caret.
    Label* shown() const { return dynamic_cast<Label*>(box->getChildrenAndParts()[0]->getChildren()[1].get()); }
    Node* caret() const { return box->getChildrenAndParts()[0]->getChildren()[2]; }

    // The owner must stay declared before the box: members are initialised in this order, and
    // createBox() passes owner on as the delegate.
    Owner* owner = show(createInitialized<Owner>());
    EditBox* box = show(createBox());
};

TEST_F(EditBoxTest, ReportsAWholeEdit) {
    Keyboard::insertText("dropped");
    tap(box);
    Keyboard::insertText("да");
    // The caret stands at the end, so Delete removes nothing and reports no change.
    Keyboard::press(Key::Delete);
    Keyboard::press(Key::Return);
    EXPECT_THAT(owner->heard, ElementsAre("begin", "да", "end", "return"));
    EXPECT_EQ(java.calls("showKeyboard").size(), 1u);
    EXPECT_EQ(java.calls("hideKeyboard").size(), 1u);
}

TEST_F(EditBoxTest, CaretStepsOverWholeLetters) {
    box->setText("ae\u0301👍🏽z");
    box->openKeyboard();
    // From the end, Left passes z, Backspace takes the thumb together with its skin tone, Left
    // passes e with its accent and Delete removes both, leaving "az" with the caret in between.
    // Later, Backspace at Home changes nothing.
    for (Key key : {Key::Left, Key::Backspace, Key::Left, Key::Delete}) Keyboard::press(key);
    Keyboard::insertText("-");
    for (Key key : {Key::Home, Key::Backspace, Key::Right}) Keyboard::press(key);
    Keyboard::insertText("я");
    EXPECT_EQ(box->getText(), "aя-z");

    tap({box->getWorldBox().left() + 1, 200});
    Keyboard::insertText("!");
    EXPECT_EQ(box->getText(), "!aя-z");
}

TEST_F(EditBoxTest, PastedTextIsFittedToTheField) {
    using Mode = EditBox::InputMode;
    // A length of 0 sets no limit, and 3 counts letters, not bytes. The inner \r\n becomes a
    // single space, while the control character and the final line break disappear.
    const std::tuple<Mode, int, const char*, const char*> cases[] = {
        {Mode::Any, 0, "one\r\ntwo\x01\n", "one two"},
        {Mode::Any, 3, "привет", "при"},
        {Mode::Numeric, 0, "1a-2", "12"},
        {Mode::PhoneNumber, 0, "tel:+7 (9)", "+7 (9)"},
    };
    box->openKeyboard();
    for (const auto& [mode, maxLength, pasted, expected] : cases) {
        box->setText("");
        box->setInputMode(mode);
        box->setMaxLength(maxLength);
        Keyboard::insertText(pasted);
        EXPECT_EQ(box->getText(), expected);
    }
}

TEST_F(EditBoxTest, PasswordIsNeverShown) {
    box->setText("тайна");
    box->setInputFlag(EditBox::InputFlag::Password);
    EXPECT_EQ(shown()->getString(), "•••••");
    EXPECT_EQ(box->getText(), "тайна");
}

TEST_F(EditBoxTest, WithoutALineLimitReturnIsTextAndTheTextGrows) {
    box->setMaxLines(0);
    const float oneLine = box->getTextSize().height;
    box->openKeyboard();
    Keyboard::insertText("a");
    Keyboard::press(Key::Return);
    EXPECT_THAT(owner->heard, ElementsAre("begin", "a", "a\n"));
    EXPECT_EQ(box->getText(), "a");
    EXPECT_GT(oneLine, 0);
    EXPECT_EQ(box->getTextSize().height, oneLine);

    // This text does not end in a line break, so the owner leaves it alone and "a\nb\nc" fills
    // three lines.
    Keyboard::insertText("\nb\nc");
    EXPECT_FLOAT_EQ(box->getTextSize().height, 3 * oneLine);
}

TEST_F(EditBoxTest, CaretStaysInSightOfALongText) {
    box->openKeyboard();
    for (int lines : {1, 0}) {
        box->setMaxLines(lines);
        box->setText("a text that is far longer than the three hundred pixels of its field");
        for (Key key : {Key::End, Key::Home}) {
            Keyboard::press(key);
            EXPECT_TRUE(box->getWorldBox().contains(caret()->getWorldBox().center())) << lines;
        }
    }
}

TEST_F(EditBoxTest, OneIsOpenAtATimeAndNoneOutlivesItsOwner) {
    box->openKeyboard();
    createBox()->openKeyboard();
    EXPECT_FALSE(box->isEditing());
    // Both boxes share one owner: "end" comes from the first box and the second "begin" from the
    // new one, which was never given a parent.
    EXPECT_THAT(owner->heard, ElementsAre("begin", "end", "begin"));
    step();
    EXPECT_FALSE(Keyboard::isOpen());

    owner->removeFromParent();
    step();
    box->openKeyboard();
    Keyboard::insertText("nobody listens");
    box->removeFromParent();
    EXPECT_FALSE(Keyboard::isOpen());
}

}  // namespace
}  // namespace zorvic
