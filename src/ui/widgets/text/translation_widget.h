#pragma once

#include "engine/text/label.h"
#include "engine/widgets/widget.h"
#include "ui/widgets/text/formatted_word.h"
#include "ui/widgets/text/word_popup.h"

namespace zorvic {

class ColorLayer;

// A text in which a tap on a word opens its translation and a tap on a link opens the browser. It is one label that
// shows each word followed by a space; a letter index is a UTF-16 position in that string. UI thread.
class TranslationWidget : public Widget {
public:
    using FormattedWord = zorvic::FormattedWord;
    using Words = std::vector<FormattedWord>;

    // `touchSize` is the side of the square that a finger covers; 0 derives it from the font size. The text does not
    // wrap until setDimensions gives it a width.
    static TranslationWidget* create(const std::string& text, Color color, const std::string& fontName, float fontSize,
                                     float touchSize = 0);
    static TranslationWidget* create(Words words, Color color, const std::string& fontName, float fontSize,
                                     float touchSize = 0);
    using Widget::init;
    bool init(Words words, Color color, const std::string& fontName, float fontSize, float touchSize);

    // A height of 0 means as high as the text.
    virtual void setDimensions(float width, float height);
    void setHorizontalAlignment(TextAlign alignment);
    void setFormattedText(Words words);
    // Sent with word requests; -1 means none.
    void setContext(int64_t postId, int64_t pieceIndex);
    void setOnlyUrlTouchable(bool only) { _onlyUrlTouchable = only; }
    void setBackground(Color color);
    void removeBackground();

    // Of every present word; later ones take the colour given at creation.
    void setTextColor(Color color);
    void setWordColor(int index, Color color);
    // Shows only after resetLetters.
    void setWordColorInner(int index, Color color);
    void resetLetters();

    const Words& getWords() const { return _words; }
    std::u16string getFullString() const;
    int getWordIndex(int letterIndex) const;
    int getWordStartIndex(int wordIndex) const;
    int getLineNumber(int letterIndex) const;
    // The boxes of the word's unbroken runs of letters, in the widget's space and as high as a line.
    std::vector<Rect> getRects(int wordIndex) const;
    // -1 when the finger covers no letter.
    int getTouchedLetterIndex(Vec2 worldPoint) const;
    std::u16string getTappedWord(int letterIndex, int wordIndex) const;
    void showWordPopup(const FormattedWord& word);

    // An open popup takes these two over when the widget goes, so they can outlive their screen: use `guarded`.
    OnWordPopupOpen _open_popup_callback = [](ZorvicEnglishBaseBottomPopup*) {};
    std::function<void()> _close_popup_callback = [] {};

protected:
    ~TranslationWidget() override;

    virtual void textWidgetTouchCallback(Widget* sender, TouchEvent event);
    // The letters have new places.
    virtual void onLayoutChanged() {}

private:
    bool hasWord(int index) const;
    void updateTextColor();
    void updateContentSize();
    void paintWord(int wordIndex, Color color);
    void showRects(int wordIndex);
    void showUnderlines(int wordIndex);
    void removeNodes(std::string_view name);
    void removeHighlightedWord();
    void pressAt(Vec2 worldPoint);
    void releaseAt(Vec2 worldPoint);
    void onPopupOpen(ZorvicEnglishBaseBottomPopup* popup);
    void onPopupClose();

    Words _words;
    // One for each word, and then the length of the whole string.
    std::vector<int> _wordStarts;
    Label* _label = nullptr;
    ColorLayer* _background = nullptr;
    Weak<ZorvicEnglishBaseBottomPopup> _currentPopup;
    Color _textColor;
    float _touchSize = 0;
    int64_t _contextPostId = -1;
    int64_t _contextPieceIndex = -1;
    int _touchedWordIndex = -1;
    bool _onlyUrlTouchable = false;
};

}  // namespace zorvic
