/*
 * Lays out a list of words as one label and maps between letters, words and boxes on the screen.
 * _wordStarts ties the two views together: it is rebuilt with the text, and painting, hit tests
 * and marks all go through it. Changes of text or layout end in updateContentSize, which redraws
 * the marks. A touch runs from pressAt, which remembers and highlights a word, to releaseAt, which
 * opens a link or asks the registry's factory for a popup. The popup reports back through
 * onPopupOpen and onPopupClose, which pass the news to the owner's callbacks.
 */
#include "ui/widgets/text/translation_widget.h"

#include "base/utf8.h"
#include "engine/platform/device.h"
#include "engine/render/color_layer.h"
#include "engine/render/draw_node.h"
#include "ui/navigation/popups/zorvic_english_base_bottom_popup.h"
#include "ui/navigation/registry.h"
#include "ui/navigation/scene_manager.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr const char* kHighlightName = "backlight_active";
constexpr const char* kUnderlineName = "underline";
enum ZOrder { kBackgroundZ, kHighlightZ, kUnderlineZ, kLabelZ };

// With a font size of 20 the finger square is 21.6 wide.
constexpr float kTouchSizePerFontSize = 1.2f * 0.9f;
// Letters such as "i" and commas would hardly ever be hit at their own width.
constexpr float kNarrowLetterRatio = 0.3f;
constexpr float kNarrowLetterWidening = 4;

// The box that a finger has to touch: about the letter's ink, with a margin above and below.
Rect touchBox(const Rect& letter, float fontSize) {
    // At font size 20 the limit is 6: a letter 4 wide gets a box of 16, while one 8 wide keeps its
    // 8. The box stays centred on the letter, so a widened one can reach over its neighbours.
    const float width = letter.size.width;
    const Size size{width < fontSize * kNarrowLetterRatio ? width * kNarrowLetterWidening : width, fontSize};
    return {letter.center() - size.center(), size};
}

float overlapArea(const Rect& a, const Rect& b) {
    const Size overlap = a.intersection(b).size;
    return overlap.width * overlap.height;
}

}  // namespace

TranslationWidget* TranslationWidget::create(const std::string& text, Color color, const std::string& fontName,
                                             float fontSize, float touchSize) {
    return create(wordsOfText(text), color, fontName, fontSize, touchSize);
}

TranslationWidget* TranslationWidget::create(Words words, Color color, const std::string& fontName, float fontSize,
                                             float touchSize) {
    TranslationWidget* widget = autorelease(new TranslationWidget);
    return widget->init(std::move(words), color, fontName, fontSize, touchSize) ? widget : nullptr;
}

// The text is set last, because setFormattedText needs the label and _textColor, and it already
// calls the virtual onLayoutChanged. A subclass must have its own state ready before it calls
// this.
bool TranslationWidget::init(Words words, Color color, const std::string& fontName, float fontSize, float touchSize) {
    _textColor = color;
    _touchSize = touchSize != 0 ? touchSize : fontSize * kTouchSizePerFontSize;
    _label = Label::create("", fontName, fontSize);
    _label->setAnchorPoint(Anchor::BottomLeft);
    // Opaque here, since paintWord applies the alpha to each letter as opacity.
    _label->setTextColor(color.withAlpha(255));
    addChild(_label, kLabelZ);

    setTouchEnabled(true);
    setTouchCallback([this](Widget* sender, TouchEvent event) { textWidgetTouchCallback(sender, event); });
    setFormattedText(std::move(words));
    return true;
}

// The popup can outlive this widget, and its callbacks were made in showWordPopup to go through
// it. They are replaced by the owner's own, so the owner still hears of the close.
TranslationWidget::~TranslationWidget() {
    if (!_currentPopup) return;
    _currentPopup->_open_callback = _open_popup_callback;
    _currentPopup->_close_callback = _close_popup_callback;
}

void TranslationWidget::setDimensions(float width, float height) {
    _label->setDimensions({width, height});
    updateContentSize();
}

void TranslationWidget::setHorizontalAlignment(TextAlign alignment) {
    _label->setAlignment(alignment);
    updateContentSize();
}

// Builds the index that every letter lookup relies on, and it must count just as getFullString
// joins: a space after each word but none after a line break. For "Hi", a break of one unit and
// "you", the starts are 0, 3, 4 and 8, the last being the total length.
void TranslationWidget::setFormattedText(Words words) {
    _words = std::move(words);
    _wordStarts = {0};
    for (const FormattedWord& word : _words) {
        _wordStarts.push_back(_wordStarts.back() + static_cast<int>(word.text.size()) + (word.isLineBreak() ? 0 : 1));
    }
    // Before updateContentSize, which paints the letters with the words' colours.
    updateTextColor();
    _label->setString(utf8::fromUtf16(getFullString()));
    updateContentSize();
}

void TranslationWidget::setContext(int64_t postId, int64_t pieceIndex) {
    _contextPostId = postId;
    _contextPieceIndex = pieceIndex;
}

void TranslationWidget::setBackground(Color color) {
    removeBackground();
    _background = ColorLayer::create(color, getContentSize());
    addChild(_background, kBackgroundZ);
}

void TranslationWidget::removeBackground() {
    // The pointer is cleared too, or updateContentSize would go on resizing a removed node.
    removeChild(std::exchange(_background, nullptr));
}

// Has to follow whatever moves letters. Highlight boxes and underlines are separate nodes at fixed
// places, so the old ones are dropped and underlines are made anew from the current boxes. The
// hook comes last so that a subclass measures the finished layout.
void TranslationWidget::updateContentSize() {
    setContentSize(_label->getContentSize());
    if (_background) _background->setContentSize(getContentSize());
    removeHighlightedWord();
    removeNodes(kUnderlineName);
    for (int i = 0; hasWord(i); ++i) {
        if (_words[i].isExpression || _words[i].isComposite) showUnderlines(i);
    }
    onLayoutChanged();
}

// Colours

void TranslationWidget::setTextColor(Color color) {
    for (FormattedWord& word : _words) word.color = color;
    resetLetters();
}

void TranslationWidget::setWordColor(int index, Color color) {
    setWordColorInner(index, color);
    resetLetters();
}

void TranslationWidget::setWordColorInner(int index, Color color) {
    if (hasWord(index)) _words[index].color = color;
}

// Transparent stands for "no colour of its own"; words that bring another colour keep it.
void TranslationWidget::updateTextColor() {
    for (FormattedWord& word : _words) {
        if (word.color == Color::Transparent) word.color = _textColor;
    }
}

void TranslationWidget::resetLetters() {
    // Links are painted blue whatever colour the word holds.
    for (int i = 0; hasWord(i); ++i) paintWord(i, _words[i].isLink() ? QVColor::getWaterBlue() : _words[i].color);
}

// Runs up to the next word's start, so the space after the word is painted with it.
void TranslationWidget::paintWord(int wordIndex, Color color) {
    for (int letter = _wordStarts[wordIndex]; letter < _wordStarts[wordIndex + 1]; ++letter) {
        _label->setLetterColor(letter, color.withAlpha(255));
        _label->setLetterOpacity(letter, color.a);
    }
}

// Letters and words

bool TranslationWidget::hasWord(int index) const {
    return index >= 0 && index < std::ssize(_words);
}

std::u16string TranslationWidget::getFullString() const {
    std::u16string text;
    for (const FormattedWord& word : _words) text += word.isLineBreak() ? word.text : word.text + u' ';
    return text;
}

// Finds the last word that starts at or before the letter. With starts 0, 3 and 8, letter 2, the
// space after the first word, gives word 0 and letter 3 gives word 1. An index outside the text,
// such as 8 or -1, falls back to 0, so callers have to rule out "no letter" themselves.
int TranslationWidget::getWordIndex(int letterIndex) const {
    const int index = static_cast<int>(std::ranges::upper_bound(_wordStarts, letterIndex) - _wordStarts.begin()) - 1;
    return hasWord(index) ? index : 0;
}

int TranslationWidget::getWordStartIndex(int wordIndex) const {
    // The upper bound is the word count and not the last word: that entry exists and holds the
    // length of the string.
    return _wordStarts[std::clamp<int>(wordIndex, 0, _words.size())];
}

int TranslationWidget::getLineNumber(int letterIndex) const {
    const float depth = _label->getHeight() - _label->getCaretBox(letterIndex).center().y;
    return static_cast<int>(depth / _label->getLineHeight());
}

// Grows the last box while letters stay on the same line and starts a new one when the line
// changes. A position without a letter also ends the run, because previous is then empty. An
// unknown word gives no boxes.
std::vector<Rect> TranslationWidget::getRects(int wordIndex) const {
    std::vector<Rect> rects;
    if (!hasWord(wordIndex)) return rects;
    std::optional<Label::Letter> previous;
    for (int index = _wordStarts[wordIndex]; index < _wordStarts[wordIndex + 1]; ++index) {
        const std::optional<Label::Letter> letter = _label->getLetter(index);
        if (letter && previous && letter->line == previous->line) {
            rects.back() = rects.back().united(letter->box);
        } else if (letter) {
            rects.push_back(letter->box);
        }
        previous = letter;
    }
    return rects;
}

// A letter that contains the point wins at once. Failing that, the letter whose touch box shares
// the largest area with the finger square is taken, and the earlier one on a tie. The scan covers
// the whole string, so its cost grows with the text.
int TranslationWidget::getTouchedLetterIndex(Vec2 worldPoint) const {
    const Vec2 point = _label->convertToNodeSpace(worldPoint);
    const Size fingerSize{_touchSize, _touchSize};
    const Rect finger{point - fingerSize.center(), fingerSize};
    int best = -1;
    float bestArea = 0;
    for (int index = 0; index < _wordStarts.back(); ++index) {
        const std::optional<Label::Letter> letter = _label->getLetter(index);
        if (!letter) continue;
        // Otherwise a wide letter of the next word would win over a narrow one right under the finger.
        if (letter->box.contains(point)) return index;
        const float area = overlapArea(finger, touchBox(letter->box, _label->getFontSize()));
        if (area > bestArea) {
            best = index;
            bestArea = area;
        }
    }
    return best;
}

std::u16string TranslationWidget::getTappedWord(int letterIndex, int wordIndex) const {
    if (!hasWord(wordIndex)) return {};
    const std::u16string& text = _words[wordIndex].text;
    const auto [start, end] = getWordStartEndIndexes(text, letterIndex - _wordStarts[wordIndex]);
    // The end index is inclusive, hence the extra one: 0 and 3 take four units. A negative start
    // means that nothing was found at the letter.
    return start < 0 ? std::u16string() : text.substr(start, end - start + 1);
}

// Marks

void TranslationWidget::showRects(int wordIndex) {
    const Color highlight = QVColor::getTurtleGreen();
    for (const Rect& rect : getRects(wordIndex)) {
        ColorLayer* box = ColorLayer::create(highlight, rect.size);
        box->setPosition(rect.origin);
        box->setName(kHighlightName);
        addChild(box, kHighlightZ);
    }
    // A word in the highlight's own colour would vanish on the box. removeHighlightedWord brings
    // the usual colour back.
    if (_words[wordIndex].color == highlight) paintWord(wordIndex, _words[wordIndex].negativeColor);
}

void TranslationWidget::showUnderlines(int wordIndex) {
    const float dash = dp(5);
    const float thickness = std::max(1.f, std::round(dp(1.5f)));
    for (const Rect& rect : getRects(wordIndex)) {
        DrawNode* line = DrawNode::create();
        line->setContentSize({rect.size.width, thickness});
        line->setPosition(rect.left(), std::round(rect.bottom()));
        line->setName(kUnderlineName);
        // Dashes and gaps are equally long, and a dash that would reach the end is left out. With
        // a dash of 5, a width of 27 gets dashes at 0, 10 and 20, and a width of 25 only the first
        // two.
        for (float x = 0; x + dash < rect.size.width; x += 2 * dash) {
            line->drawSolidRect({x, 0, dash, thickness}, QVColor::getTurtleGreen());
        }
        addChild(line, kUnderlineZ);
    }
}

// A wrapped word has several nodes of the same name, so the search repeats until none is left.
void TranslationWidget::removeNodes(std::string_view name) {
    while (Node* node = getChildByName(name)) removeChild(node);
}

void TranslationWidget::removeHighlightedWord() {
    removeNodes(kHighlightName);
    resetLetters();
}

// Touches

void TranslationWidget::textWidgetTouchCallback(Widget*, TouchEvent event) {
    if (event == TouchEvent::Began) pressAt(getTouchBeganPosition());
    if (event == TouchEvent::Ended) releaseAt(getTouchEndPosition());
    if (event == TouchEvent::Cancelled) removeHighlightedWord();
}

void TranslationWidget::pressAt(Vec2 worldPoint) {
    removeHighlightedWord();
    const int letter = getTouchedLetterIndex(worldPoint);
    // Remembered even for words that get no highlight, because releaseAt needs it to recognise a
    // tap on a link.
    _touchedWordIndex = letter < 0 ? -1 : getWordIndex(letter);
    if (!hasWord(_touchedWordIndex)) return;
    const FormattedWord& word = _words[_touchedWordIndex];
    if (word.isTouchable && !word.isLink() && !_onlyUrlTouchable) showRects(_touchedWordIndex);
}

void TranslationWidget::releaseAt(Vec2 worldPoint) {
    const int letter = getTouchedLetterIndex(worldPoint);
    if (letter < 0) return;
    const int index = getWordIndex(letter);
    // A tap counts only if it ends on the word where it began; sliding to another word cancels it.
    if (index != _touchedWordIndex) return removeHighlightedWord();

    // A copy, because tappedWord belongs to this one tap and must not stay in _words.
    FormattedWord word = _words[index];
    if (!word.isTouchable) return;
    if (word.isLink()) {
        Device::openURL(utf8::fromUtf16(word.url));
    } else if (!_onlyUrlTouchable) {
        word.tappedWord = getTappedWord(letter, index);
        showWordPopup(word);
    }
}

// The word popup

void TranslationWidget::showWordPopup(const FormattedWord& word) {
    const ZorvicStructs::WordFullInfoNamespace::WordFullInfoRequestParams request{
        .word = utf8::fromUtf16(word.text),
        .post_id = _contextPostId,
        .piece_index = _contextPieceIndex,
        .expression_form = utf8::fromUtf16(word.expressionForm),
        .is_expression = word.isExpression,
        .source_word = utf8::fromUtf16(word.tappedWord)};
    const auto onOpen = guarded(this, [this](ZorvicEnglishBaseBottomPopup* popup) { onPopupOpen(popup); });
    const WordPopupFactory& createPopup = registry().wordPopup;
    // The registry may have no factory, and calling an empty std::function would throw. Without a
    // popup no close will be reported, so the highlight is removed here.
    ZorvicEnglishBaseBottomPopup* popup = createPopup ? createPopup(request, onOpen) : nullptr;
    if (!popup) return removeHighlightedWord();
    popup->_close_callback = guarded(this, [this] { onPopupClose(); });
    SceneManager::showPopup(popup);
}

// Null arrives when the learner moves on to the full card. The highlight goes and the popup is
// forgotten, so neither onPopupClose nor the destructor deals with it afterwards.
void TranslationWidget::onPopupOpen(ZorvicEnglishBaseBottomPopup* popup) {
    if (!popup && _currentPopup) {
        removeHighlightedWord();
        // The full word card takes this callback over, and so tells the owner itself when it closes.
        _currentPopup->_close_callback = _close_popup_callback;
    }
    _currentPopup = popup;
    // Called through a local copy, so the function stays alive even if the owner replaces the
    // member or destroys the widget during the call.
    if (const auto callback = _open_popup_callback) callback(popup);
}

// The widget's own state is settled before the owner is told, and no member is touched after the
// call, since the owner may remove the widget in it.
void TranslationWidget::onPopupClose() {
    _currentPopup = nullptr;
    removeHighlightedWord();
    if (const auto callback = _close_popup_callback) callback();
}

}  // namespace zorvic
