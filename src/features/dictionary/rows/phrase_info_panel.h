#pragma once

#include "features/dictionary/rows/phrase_actions_panel.h"

namespace zorvic {

// The row of a phrase in a list, as wide as the screen: its number, touchable text, translation, actions, expressions
// and lesson. Registry::phraseRow makes one from a PhraseInfoPanelStruct. UI thread.
class PhraseInfoPanel : public Layout {
public:
    using PhraseInfoPanelStruct = PhraseActionsPanel::PhraseInfoPanelStruct;
    using WordBaseInfo = ZorvicStructs::WordFullInfoNamespace::WordBaseInfo;

    // The separator runs along the top edge.
    static PhraseInfoPanel* create(const PhraseInfoPanelStruct& phrase, bool withSeparator);
    using Layout::init;
    bool init(const PhraseInfoPanelStruct& phrase, bool withSeparator);

    // Builds the content anew, and takes its height.
    void updateUI();

protected:
    ~PhraseInfoPanel() override;

private:
    Node* createPhraseText(float width) const;
    Node* initExpressionLayout(float width, const WordBaseInfo& expression);
    void updateExpressionButtons();

    PhraseInfoPanelStruct _phrase;
    bool _withSeparator = false;
    // One for each expression.
    std::vector<SaveButton*> _expressionButtons;
};

}  // namespace zorvic
