/*
 * Runs a text field whose characters and caret live in an EditedText, and whose look refresh()
 * derives from them. Typed text is filtered by acceptable() and goes in at the caret; keys move
 * the caret or erase. After an edit that changed something, finishEdit() refreshes first and then
 * tells the delegate. All boxes share openBox, which marks the one being edited. A delegate may
 * run any code, even drop the box, so the methods that call it hold a reference to the box
 * meanwhile.
 */
#include "engine/widgets/edit_box.h"

#include "base/utf8.h"
#include "engine/platform/java_bridge.h"

namespace zorvic {
namespace {

constexpr float kDefaultFontSize = 20;
constexpr Color kDefaultPlaceholderColor{166, 166, 166};
constexpr char32_t kBullet = U'•';
constexpr char32_t kDelete = 0x7F;
constexpr const char* kBlinkKey = "blink";
constexpr float kBlinkSeconds = 0.53f;
// Shares of the font size.
constexpr float kCaretWidth = 0.06f;
constexpr float kCaretHeight = 1.15f;

// Not owned. closeKeyboard() and the destructor clear it through hideKeyboard(), so it does not
// outlive its box.
EditBox* openBox = nullptr;

void hideKeyboard() {
    openBox = nullptr;
    Java::call(Java::kEngineHelper, "hideKeyboard");
}

Label* createLabel(Color color) {
    Label* label = Label::create("", "", kDefaultFontSize);
    label->setAnchorPoint(Anchor::TopLeft);
    label->setTextColor(color);
    return label;
}

float shareOfSpaceBefore(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

// Where a text longer than its window starts, moved as little as keeps the caret inside.
float scrolled(float start, float length, float caretFrom, float caretTo, float window) {
    // Start 0, window 100 and a caret from 200 to 202: min(0, -102) gives -102, and max with -200
    // keeps it, so the caret's end meets the window's edge. A start that already shows the caret
    // comes back unchanged.
    const float revealing = std::max(std::min(start, window - caretTo), -caretFrom);
    // Closes the gap that a shortened text would leave at its end. std::clamp needs a length of at
    // least the window, which both callers check first.
    return std::clamp(revealing, window - length, 0.f);
}

}  // namespace

EditBox::EditBox()
    : _window(Layout::create()),
      _label(createLabel(Color::Black)),
      _placeholder(createLabel(kDefaultPlaceholderColor)),
      _caret(Layout::create()) {
    _caret->setBackgroundColor(Color::Black);
    _window->setClippingEnabled(true);
    _window->setCascadeOpacityEnabled(true);
    for (Node* piece : std::initializer_list<Node*>{_placeholder, _label, _caret}) _window->addChild(piece);
    addPart(_window);
    setTouchEnabled(true);
    refresh();
}

EditBox::~EditBox() {
    // Not closeKeyboard(), which would take a reference to a dying object and call the delegate.
    if (isEditing()) hideKeyboard();
}

EditBox* EditBox::create(Size size) {
    auto* box = createInitialized<EditBox>();
    box->setContentSize(size);
    return box;
}

EditBox* EditBox::editing() {
    return openBox;
}

void EditBox::setDelegate(EditBoxDelegate* delegate) {
    _delegate = delegate;
    _delegateNode.reset();
    // A delegate that is no node cannot be watched, so it must outlive the box or be replaced by
    // null first.
    if (auto* node = dynamic_cast<Node*>(delegate)) _delegateNode = node;
}

template <class Call>
void EditBox::tell(Call call) {
    // The strong reference keeps a node delegate alive through the call. If the node is already
    // gone, the raw pointer is stale and nothing is called.
    const Ref<Node> owner = _delegateNode ? _delegateNode->get() : nullptr;
    if (_delegate && (owner || !_delegateNode)) call(*_delegate);
}

void EditBox::setText(const std::string& text) {
    // Setting the same text again leaves the caret where it is, while assign() would move it to
    // the end. Neither the input mode nor the maximum length is applied to text from code.
    if (text == getText()) return;
    _text.assign(text);
    refresh();
}

void EditBox::setFont(const std::string& font, float size) {
    _label->setFont(font);
    _label->setFontSize(size);
    refresh();
}

void EditBox::setFontColor(Color color) {
    _label->setTextColor(color);
    _caret->setBackgroundColor(color);
}

void EditBox::setPlaceholder(const std::string& text) {
    _placeholder->setString(text);
    refresh();
}

void EditBox::setPlaceholderFont(const std::string& font, float size) {
    _placeholder->setFont(font);
    _placeholder->setFontSize(size);
    refresh();
}

void EditBox::setPlaceholderColor(Color color) {
    _placeholder->setTextColor(color);
}

void EditBox::setTextAlignment(TextAlign align) {
    _align = align;
    refresh();
}

void EditBox::setInputFlag(InputFlag flag) {
    _flag = flag;
    refresh();
}

void EditBox::setMaxLines(int lines) {
    _maxLines = lines;
    refresh();
}

void EditBox::setContentSize(Size size) {
    Widget::setContentSize(size);
    _window->setContentSize(size);
    refresh();
}

Size EditBox::getTextSize() const {
    // Five lines under a limit of three, each 24 high, give 72. An empty text still takes one
    // line.
    const int lines = _maxLines > 0 ? std::min(_label->getLineCount(), _maxLines) : _label->getLineCount();
    return {_label->getWidth(), std::max(lines, 1) * _label->getLineHeight()};
}

void EditBox::openKeyboard() {
    if (isEditing()) return;
    const Ref<EditBox> alive = this;
    // The delegate that hears of the closing may open yet another box.
    if (openBox) openBox->closeKeyboard();
    // The other box's delegate may have opened this very box, and then all is done.
    if (isEditing()) return;
    // If that delegate opened yet another box, this one takes over, and the refresh hides the
    // other's caret and stops its blinking.
    if (EditBox* other = std::exchange(openBox, this)) other->refresh();
    Java::call(Java::kEngineHelper, "showKeyboard", static_cast<int>(_mode), static_cast<int>(_flag),
               static_cast<int>(_returnType));
    refresh();
    tell([this](EditBoxDelegate& delegate) { delegate.editBoxEditingDidBegin(this); });
}

void EditBox::closeKeyboard() {
    if (!isEditing()) return;
    const Ref<EditBox> alive = this;
    // Clears openBox before the refresh, which reads isEditing() to hide the caret and undo the
    // scrolling.
    hideKeyboard();
    refresh();
    tell([this](EditBoxDelegate& delegate) { delegate.editBoxEditingDidEnd(this); });
}

void EditBox::onExit() {
    Widget::onExit();
    closeKeyboard();
}

void EditBox::onStateChanged() {
    if (!isEnabled()) closeKeyboard();
}

void EditBox::onTapped() {
    const int index = _label->getIndexAt(_label->convertToNodeSpace(getTouchEndPosition()));
    // The label counts UTF-16 units, the text whole characters. Index 3, behind a letter and an
    // emoji of two units, becomes position 2. This holds for a password too, as it shows one
    // bullet per character.
    const std::u16string before = utf8::toUtf16(_label->getString()).substr(0, index);
    _text.moveCaret(utf8::length(utf8::fromUtf16(before)));
    refresh();
    openKeyboard();
    Widget::onTapped();
}

bool EditBox::accepts(char32_t character) const {
    const auto isDigitOr = [character](std::u32string_view others) {
        return (character >= U'0' && character <= U'9') || others.find(character) != others.npos;
    };
    switch (_mode) {
        case InputMode::Numeric:
            return isDigitOr(U"");
        case InputMode::Decimal:
            return isDigitOr(U".,-");
        case InputMode::PhoneNumber:
            return isDigitOr(U"+-() ");
        default:
            // Tabs and carriage returns are dropped here. A line feed may pass, since acceptable()
            // has already made it a space where the box has a line limit.
            return character == U'\n' || (character >= U' ' && character != kDelete);
    }
}

std::u32string EditBox::acceptable(const std::string& typed) const {
    std::u32string characters = utf8::decode(typed);
    if (_maxLines != 0) {
        // A copied line often brings its line end along.
        characters.erase(characters.find_last_not_of(U"\r\n") + 1);
        // Must come before the filter, which would let line feeds through. "a\r\nb\r\n" loses its
        // end, then becomes "a\r b" and, after the filter, "a b".
        std::ranges::replace(characters, U'\n', U' ');
    }
    std::erase_if(characters, [this](char32_t character) { return !accepts(character); });
    if (_maxLength <= 0) return characters;
    // Cut after filtering, so that refused characters use up no room. Text set from code may
    // exceed the limit; the difference is then negative and counts as 0.
    return characters.substr(0, std::max(0, _maxLength - static_cast<int>(_text.characters().size())));
}

void EditBox::insertText(const std::string& typed) {
    // A line feed on its own is the return key; one inside a longer text is pasted content.
    if (typed == "\n") return pressReturn();
    finishEdit(_text.insert(acceptable(typed)));
}

void EditBox::press(Keyboard::Key key) {
    using enum Keyboard::Key;
    switch (key) {
        case Return:
            return pressReturn();
        case Backspace:
            // At the start of the text the stop equals the caret, so nothing is erased and
            // finishEdit() stays silent. Delete does the same at the end.
            return finishEdit(_text.eraseTo(_text.previousStop()));
        case Delete:
            return finishEdit(_text.eraseTo(_text.nextStop()));
        case Left:
            _text.moveCaret(_text.previousStop());
            break;
        case Right:
            _text.moveCaret(_text.nextStop());
            break;
        case Home:
            _text.moveCaret(0);
            break;
        case End:
            _text.moveCaret(_text.characters().size());
            break;
    }
    refresh();
}

void EditBox::pressReturn() {
    // Goes through the filter like typed text, so a number mode or a full box refuses it.
    if (_maxLines == 0) return finishEdit(_text.insert(acceptable("\n")));
    const Ref<EditBox> alive = this;
    // The delegate hears of the closing before the return. With Next the keyboard stays up, ready
    // for the delegate to open another box.
    if (_returnType != ReturnType::Next) closeKeyboard();
    tell([this](EditBoxDelegate& delegate) { delegate.editBoxReturn(this); });
}

void EditBox::finishEdit(bool textChanged) {
    if (!textChanged) return;
    const Ref<EditBox> alive = this;
    refresh();
    // A copy, since the delegate may set another text and go on reading this one.
    tell([this, text = getText()](EditBoxDelegate& delegate) { delegate.editBoxTextChanged(this, text); });
}

std::string EditBox::shownText() const {
    if (_flag != InputFlag::Password) return getText();
    return utf8::encode(std::u32string(_text.characters().size(), kBullet));
}

// The way back from what onTapped() does: a count of characters becomes a UTF-16 index into the
// shown text, so the label must already hold that text.
int EditBox::shownIndex(size_t characters) const {
    const std::u32string before = utf8::decode(_label->getString()).substr(0, characters);
    return static_cast<int>(utf8::toUtf16(utf8::encode(before)).size());
}

void EditBox::refresh() {
    const float fontSize = _label->getFontSize();
    // Comes first, since the wrapping width and the origins below leave room for the caret. A font
    // size of 20 gives a caret 1 wide and 23 high.
    _caret->setContentSize({std::max(1.f, std::round(fontSize * kCaretWidth)), std::round(fontSize * kCaretHeight)});
    _label->setString(shownText());
    for (Label* label : {_label, _placeholder}) {
        label->setAlignment(_align);
        label->setDimensions({wraps() ? std::max(0.f, getWidth() - _caret->getWidth()) : 0, 0});
    }
    _placeholder->setVisible(getText().empty());
    _placeholder->setPosition(restingOrigin(_placeholder));
    scrollToCaret();
    restartBlinking();
}

// The top-left corner of a text that is not scrolled. One line is centred; a tall box starts near its top.
Vec2 EditBox::restingOrigin(const Label* label) const {
    const float spareWidth = std::max(0.f, getWidth() - label->getWidth() - _caret->getWidth());
    const float centred = (getHeight() - std::max(label->getHeight(), label->getLineHeight())) / 2;
    const bool severalLines = label->getLineCount() > 1;
    // In a box 200 high with one line of 24, centring gives 88, but a wrapping box takes 12.
    // Several lines taller than the box would give a negative margin, which is raised to 0 so that
    // the first line shows.
    const float margin = wraps() ? std::min(centred, label->getLineHeight() / 2) : centred;
    return {spareWidth * shareOfSpaceBefore(_align), getHeight() - (severalLines ? std::max(margin, 0.f) : margin)};
}

// Measured from the label's top-left corner, with y downwards.
Rect EditBox::caretBox() const {
    if (getText().empty()) {
        return {_label->getWidth() * shareOfSpaceBefore(_align), 0, _caret->getWidth(), _label->getLineHeight()};
    }
    const Rect box = _label->getCaretBox(shownIndex(_text.caret()));
    // Spaces at the end of a wrapped line hang over its edge.
    const float x = std::min(box.left(), _label->getWidth());
    // Here the rect's bottom() is the caret's upper edge and top() its lower one, as y runs
    // downwards. scrollToCaret() passes them in that order.
    return {x, _label->getHeight() - box.top(), _caret->getWidth(), box.size.height};
}

void EditBox::scrollToCaret() {
    const Rect caret = caretBox();
    // The label's position is the only record of the scrolling. Once editing ends or the text
    // fits, the resting origin replaces it.
    const Vec2 current = _label->getPosition();
    const float width = _label->getWidth() + _caret->getWidth();
    Vec2 origin = restingOrigin(_label);
    if (isEditing() && width > getWidth()) {
        origin.x = scrolled(current.x, width, caret.left(), caret.right(), getWidth());
    }
    if (isEditing() && _label->getLineCount() > 1 && _label->getHeight() > getHeight()) {
        const float top = getHeight() - current.y;
        origin.y = getHeight() - scrolled(top, _label->getHeight(), caret.bottom(), caret.top(), getHeight());
    }
    _label->setPosition(origin);
    // Whole units keep the thin caret from blurring. It is centred on its line, because its height
    // comes from the font size and not from the line.
    _caret->setPosition(std::floor(origin.x + caret.left()),
                        std::round(origin.y - caret.center().y - _caret->getHeight() / 2));
}

void EditBox::restartBlinking() {
    // Each refresh lights the caret at once, so it can be seen right after a key press.
    _caret->setVisible(isEditing());
    if (!isEditing()) return unschedule(kBlinkKey);
    schedule(kBlinkKey, kBlinkSeconds, [this](float) { _caret->setVisible(!_caret->isVisible()); });
}

}  // namespace zorvic
