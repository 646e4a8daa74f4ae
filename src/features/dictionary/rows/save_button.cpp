/*
 * Shows whether a word is in the dictionary and sends the request that changes it. A tap runs the
 * owner's callback, which can call toggleWord; that picks adding or deleting from the dictionary's
 * present answer and passes the request through send. From then until the answer comes, _isWaiting
 * holds back further taps.
 */
#include "features/dictionary/rows/save_button.h"

#include "features/dictionary/video_dictionary_api_manager.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

int userWordIdOf(const SaveButton::AddWordParameter& word) {
    return dictionary().getUserWordID(word.word, word.baseWord, word.translation);
}

}  // namespace

Layout* createRowButton(float side, Color color, const std::string& icon, float iconHeight) {
    Layout* button = Layout::create({side, side});
    button->setBackgroundColor(color);
    pin(button, picture(icon, iconHeight, QVColor::getDarkGreyBlue()));
    return button;
}

SaveButton::Look SaveButton::phraseLook() {
    return {dp(64), QVColor::getPaleGreyFive(), "white_add_icon.png", dp(28), dp(28)};
}

SaveButton* SaveButton::create(Look look, Callback onPress) {
    return createInitialized<SaveButton>(std::move(look), std::move(onPress));
}

bool SaveButton::init(Look look, Callback onPress) {
    _look = std::move(look);
    setContentSize({_look.side, _look.side});
    _icon = pin(this, Sprite::create());
    onTap([this, onPress = std::move(onPress)] {
        if (!_isWaiting) onPress();
    });
    setSaved(false);
    return true;
}

void SaveButton::setSaved(bool saved) {
    setBackgroundColor(saved ? QVColor::getTurtleGreen() : _look.color);
    _icon->setName(saved ? "saved_mark" : "");
    _icon->setTexture(saved ? "checkCopy3.png" : _look.plusPicture);
    _icon->setColor(saved ? Color::White : QVColor::getDarkGreyBlue());
    // Plus and check mark have their own heights, so the icon is fitted again after its picture
    // changes.
    fitHeight(_icon, saved ? _look.checkHeight : _look.plusHeight);
}

// The flag falls on success and on failure alike, or the button would stay dead after an error. It
// falls before `onDone` runs, so the callback finds the button ready again.
void SaveButton::send(const std::function<void(Callback, OnUpdateError)>& request, Callback onDone) {
    _isWaiting = true;
    const auto succeed = [this, onDone = std::move(onDone)] {
        _isWaiting = false;
        callIfSet(onDone);
    };
    request(guarded(this, succeed), guarded(this, [this](auto) { _isWaiting = false; }));
}

bool SaveButton::isSaved(const AddWordParameter& word) {
    return userWordIdOf(word) != VideoDictionaryAPIManager::kNoId;
}

void SaveButton::toggleWord(const AddWordParameter& word, Callback onAdded, Callback onRemoved) {
    const int id = userWordIdOf(word);
    const bool adds = id == VideoDictionaryAPIManager::kNoId;
    // send calls this before it returns, so references to the locals hold; the callbacks that wait
    // for the answer carry copies.
    const auto request = [&](const Callback& onDone, const OnUpdateError& onError) {
        // Guarded on its own because `onDone` runs first and may remove the button. A failure
        // redraws too, so the look follows what the dictionary holds and not what was asked.
        const auto redraw = guarded(this, [this, word] { setSaved(isSaved(word)); });
        const auto succeed = [=] {
            onDone();
            redraw();
        };
        const auto fail = [=](auto error) {
            onError(error);
            redraw();
        };
        adds ? dictionary().requestAddWord(word, succeed, fail)
             : dictionary().requestDeleteWord({std::to_string(id)}, succeed, fail);
    };
    send(request, std::move(adds ? onAdded : onRemoved));
}

}  // namespace zorvic
