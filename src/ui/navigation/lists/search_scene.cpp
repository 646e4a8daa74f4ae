/*
 * Starts a new search when editing ends with a text that is neither empty nor the current one.
 * editBoxReturn stores it in currentQuery, empties the list and calls startDownload, which passes
 * it to requestList. setSearchMode both raises and lowers the veil, so isSearchMode and the veil's
 * touches stay in step.
 */
#include "ui/navigation/lists/search_scene.h"

#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr float kBarHeight = 75;
constexpr float kVeilSeconds = 0.3f;
constexpr int kVeilOpacity = 128;
// The bar and the veil lie over the no-connection panel, so that another text can still be tried.
constexpr int kOverDisconnect = 2;

}  // namespace

Size SearchScene::getScrollSize() const {
    return {getWidth(), getHeight() - dp(kBarHeight)};
}

// ListScene::initUI already calls startDownload, which ends at once as there is no query yet. The
// hint and the veil need the scroll it makes, and the keyboard opens last, since an edit that
// begins uses the veil and the clear button.
void SearchScene::initUI() {
    initSearchBar();
    ListScene::initUI();
    setEmptyScrollText(tr("search_hint"));
    initVeil();
    editBox->openKeyboard();
}

void SearchScene::initTopAdditionalParams(TopPanel* panel) {
    ListScene::initTopAdditionalParams(panel);
    panel->addBackButton();
}

void SearchScene::initSearchBar() {
    Node* bar = pin(this, ColorLayer::create(QVColor::getPaleBlue(), {getWidth(), dp(kBarHeight)}), Anchor::TopLeft);
    bar->setLocalZOrder(kOverDisconnect);
    const float side = bar->getHeight() - indent(2);
    Node* field = pin(bar, RoundedBox::create({getWidth() - indent(2), side}, plainDp(6), Color::White));
    place(field, picture("icon_search.png", 0.6f * side, QVColor::getDarkGreyBlue()), Anchor::Center,
          {side / 2, side / 2});

    clearButton = pin(field, named("clear", CustomWidgets::createWidget({side, side})), Anchor::Right);
    pin(clearButton, picture("icon_clear.png"))->setScale(plainDp(0.7f));
    clearButton->onTap([this] { clearEditBox(); });
    clearButton->setVisible(false);
    initEditBox(field);
}

void SearchScene::initEditBox(Node* field) {
    const float side = field->getHeight();
    const float fontSize = std::floor(QVFontSize::getM());
    // A square of the field's height stays free at each end, for the icon and the clear button: a
    // field of 600 by 60 gets an edit box of 480.
    editBox = pin(field, named("search_field", EditBox::create({field->getWidth() - 2 * side, side})));
    editBox->setFont(QVFontName::getRegularSystem(), fontSize);
    editBox->setFontColor(QVColor::getDarkGreyBlue());
    editBox->setPlaceholder(tr("search"));
    editBox->setPlaceholderFont(QVFontName::getRegularSystem(), fontSize);
    editBox->setPlaceholderColor(QVColor::getSteel());
    editBox->setReturnType(EditBox::ReturnType::Search);
    editBox->setInputMode(EditBox::InputMode::SingleLine);
    editBox->setInputFlag(EditBox::InputFlag::Sensitive);
    editBox->setDelegate(this);
}

void SearchScene::initVeil() {
    Layout* veil = pin(this, named("veil", Layout::create(scroll->getContentSize())), Anchor::BottomLeft);
    veil->setBackgroundColor(Color::Black);
    veil->setOpacity(0);
    veil->setLocalZOrder(kOverDisconnect);
    veil->onTap([this] { alphaBtnEvent(); });
    // Off until an edit begins, or the unseen veil would take the taps meant for the cards.
    veil->setTouchEnabled(false);
    dimmingButton = veil;
}

void SearchScene::setSearchMode(bool on) {
    isSearchMode = on;
    dimmingButton->setTouchEnabled(on);
    // A fade still under way would pull the opacity against the new one.
    dimmingButton->stopAllActions();
    dimmingButton->runAction(act::fadeTo(kVeilSeconds, on ? kVeilOpacity : 0));
}

void SearchScene::editBoxEditingDidBegin(EditBox* box) {
    setSearchMode(true);
    clearButton->setVisible(!box->getText().empty());
}

void SearchScene::editBoxTextChanged(EditBox*, const std::string& text) {
    clearButton->setVisible(!text.empty());
}

void SearchScene::editBoxReturn(EditBox* box) {
    if (!isSearchMode) return;
    setSearchMode(false);
    const std::string text = box->getText();
    // With nothing to look for, the old results and the committed text stay.
    if (text.empty()) return;
    committedText = text;
    // Repeating the current query does not reload the list.
    if (text == currentQuery) return;
    currentQuery = text;
    clearList();
    startDownload();
}

void SearchScene::clearEditBox() {
    clearButton->setVisible(false);
    // A tap on the veil brings this text back.
    committedText = editBox->getText();
    editBox->setText("");
    if (isSearchMode) return;
    setSearchMode(true);
    editBox->openKeyboard();
}

void SearchScene::alphaBtnEvent() {
    // The text goes back before the keyboard closes, so that a return sent by the closing would
    // not read the abandoned one.
    editBox->setText(committedText);
    clearButton->setVisible(!committedText.empty());
    closeKeyboard();
    setSearchMode(false);
}

void SearchScene::closeKeyboard() {
    ListScene::closeKeyboard();
    if (editBox) editBox->closeKeyboard();
}

void SearchScene::startDownload() {
    if (currentQuery.empty()) return scroll->finishDownloading();
    requestList(currentQuery);
}

void SearchScene::finishDownloading() {
    scroll->finishDownloading();
    // A later page without results leaves the cards alone.
    if (!hasCards()) setEmptyScrollText(tr("no_search_result"));
}

}  // namespace zorvic
