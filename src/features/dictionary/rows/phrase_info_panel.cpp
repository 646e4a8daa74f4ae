/*
 * Stacks the parts of one phrase from the top down and keeps its expression buttons in step with
 * the dictionary. init copies the phrase, subscribes to the two dictionary signals and calls
 * updateUI, which rebuilds the children and ends by colouring the buttons. Later changes in the
 * dictionary arrive as signals and recolour the buttons without a new layout. The buttons and the
 * phrase's expressions are matched by index, so both must keep the same order and length.
 */
#include "features/dictionary/rows/phrase_info_panel.h"

#include "features/dictionary/rows/phrase_lesson_panel.h"
#include "features/dictionary/rows/save_button.h"
#include "features/dictionary/video_dictionary_api_manager.h"
#include "ui/toolkit.h"
#include "ui/widgets/text/translation_widget.h"

namespace zorvic {
namespace {

float gap(float count = 1) {
    return indent(2 * count);
}

bool showsTranslations() {
    return currentLanguage() != "en";
}

// The word id stays empty: SaveButton finds an entry by word, base word and translation, and looks
// up the id itself when it deletes.
SaveButton::AddWordParameter parameterOf(const PhraseInfoPanel::WordBaseInfo& expression) {
    return {.wordId = {},
            .word = expression.word,
            .postId = expression.postId,
            .pieceIndex = expression.pieceIndex,
            .baseWord = expression.baseWord,
            .translation = expression.translation,
            .partOfSpeech = ZorvicStructs::WordFullInfoNamespace::kExpression};
}

}  // namespace

PhraseInfoPanel* PhraseInfoPanel::create(const PhraseInfoPanelStruct& phrase, bool withSeparator) {
    return createInitialized<PhraseInfoPanel>(phrase, withSeparator);
}

bool PhraseInfoPanel::init(const PhraseInfoPanelStruct& phrase, bool withSeparator) {
    _phrase = phrase;
    _withSeparator = withSeparator;
    // The word in the signal is ignored, and each button asks the dictionary again. Connections
    // are keyed by the panel, which is how the destructor takes them back; without that a signal
    // would call into a deleted panel.
    const auto onChange = [this](const std::string&) { updateExpressionButtons(); };
    dictionary()._word_added_signal.connect(this, onChange);
    dictionary()._word_deleted_signal.connect(this, onChange);
    setBackgroundColor(Color::White);
    updateUI();
    return true;
}

PhraseInfoPanel::~PhraseInfoPanel() {
    dictionary()._word_added_signal.disconnect(this);
    dictionary()._word_deleted_signal.disconnect(this);
}

void PhraseInfoPanel::updateUI() {
    removeAllChildren();
    // These pointers belong to the children just removed. Left in place, they would also shift the
    // indexes that initExpressionLayout hands to the new buttons.
    _expressionButtons.clear();
    const float width = visibleWidth() - gap(6);
    float cursor = -gap(2);
    const auto append = [&](Node* node, float gapsBelow) {
        // The cursor is a y that falls from zero: each node hangs its top left corner there, then
        // the cursor moves to the node's bottom less the gap asked for. The order of the calls is
        // thus the order on the screen.
        cursor = bottomOf(place(this, node, Anchor::TopLeft, {gap(3), cursor})) - gap(gapsBelow);
    };

    place(this, regularLabel(std::to_string(_phrase.phrase_number), QVFontSize::getS(), QVColor::getSteel()),
          Anchor::Top, {gap(1.5f), cursor - gap(0.25f)});
    const bool hasTranslation = showsTranslations() && !_phrase.phrase_ru.empty();
    append(createPhraseText(width), hasTranslation ? 0.5f : 1);
    if (hasTranslation) {
        append(wrapped(regularLabel(_phrase.phrase_ru, QVFontSize::getS(), QVColor::getSteel()), width), 1);
    }
    PhraseActionsPanel* actions = PhraseActionsPanel::create(_phrase);
    actions->setWidth(width);
    append(actions, 2);
    for (const WordBaseInfo& expression : _phrase.expressions) append(initExpressionLayout(width, expression), 1);
    // One more gap parts the expressions from the lesson link, or from the bottom edge when there
    // is no link.
    if (!_phrase.expressions.empty()) cursor -= gap();
    if (!_phrase.lesson_title.empty()) {
        append(PhraseLessonPanel::create(width, std::to_string(_phrase.post_id), _phrase.lesson_title), 1);
    }

    // The height is unknown until the last part is stacked, so the parts lie below zero until now.
    // The depth reached, -cursor, becomes the height; it already holds the gap under the last
    // part.
    setContentSize({visibleWidth(), 0});
    liftIntoHeight(this, -cursor);
    // Added after the height is set, because the line belongs at the top edge.
    if (_withSeparator) CustomWidgets::addTopLine(this, QVColor::getPaleGreyFour());
    // SaveButton starts out as not saved, so new buttons need the dictionary's answer.
    updateExpressionButtons();
}

Node* PhraseInfoPanel::createPhraseText(float width) const {
    TranslationWidget* text =
        TranslationWidget::create(_phrase.words.empty() ? wordsOfText(_phrase.phrase_en) : _phrase.words,
                                  QVColor::getDarkGreyBlue(), QVFontName::getBoldTTF(), QVFontSize::getM());
    text->setContext(_phrase.post_id, _phrase.piece_index);
    text->setDimensions(width, 0);
    return text;
}

Node* PhraseInfoPanel::initExpressionLayout(float width, const WordBaseInfo& expression) {
    SaveButton* button = SaveButton::create(
        SaveButton::phraseLook(), [this, index = _expressionButtons.size(), parameter = parameterOf(expression)] {
            _expressionButtons[index]->toggleWord(parameter);
        });
    _expressionButtons.push_back(button);

    const float textWidth = width - button->getWidth() - gap();
    const bool hasTranslation = showsTranslations() && !expression.translation.empty();
    Layout* texts =
        column(textWidth,
               {wrapped(boldLabel(expression.word, QVFontSize::getM(), QVColor::getTurtleGreen()), textWidth),
                hasTranslation
                    ? wrapped(regularLabel(expression.translation, QVFontSize::getM(), QVColor::getSteel()), textWidth)
                    : nullptr});

    Layout* line = Layout::create({width, std::max(texts->getHeight(), button->getHeight())});
    pin(line, named("button", button), Anchor::TopLeft);
    pin(line, texts, Anchor::Right);
    return line;
}

void PhraseInfoPanel::updateExpressionButtons() {
    for (size_t index = 0; index < _expressionButtons.size(); ++index) {
        _expressionButtons[index]->setSaved(SaveButton::isSaved(parameterOf(_phrase.expressions[index])));
    }
}

}  // namespace zorvic
