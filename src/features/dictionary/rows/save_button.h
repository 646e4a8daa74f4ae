#pragma once

#include "engine/widgets/layout.h"
#include "model/learner/dictionary.h"

namespace zorvic {

class Sprite;

// A square button of a row, with a dark picture of that height in its middle.
Layout* createRowButton(float side, Color color, const std::string& icon, float iconHeight);

// The square button that puts a word or a phrase into the dictionary and takes it out again: a plus, or a check mark on
// green. While its request is under way it swallows taps and does nothing. UI thread.
class SaveButton : public Layout {
public:
    using AddWordParameter = ZorvicStructs::VideoDictionaryStructs::AddWordParameter;
    using Callback = std::function<void()>;
    using OnUpdateError = std::function<void(ZorvicStructs::VideoDictionaryStructs::UpdateError)>;

    struct Look {
        float side = 0;
        Color color;
        std::string plusPicture;
        float plusHeight = 0;
        float checkHeight = 0;
    };
    // That of the phrase panels.
    static Look phraseLook();

    static SaveButton* create(Look look, Callback onPress);
    using Layout::init;
    bool init(Look look, Callback onPress);

    void setSaved(bool saved);
    // Sends a request of the dictionary manager with the two callbacks given. `onDone` is dropped with the button.
    void send(const std::function<void(Callback, OnUpdateError)>& request, Callback onDone = {});

    // A word counts as saved when it or its base word is, with that translation.
    static bool isSaved(const AddWordParameter& word);
    void toggleWord(const AddWordParameter& word, Callback onAdded = {}, Callback onRemoved = {});

private:
    Look _look;
    Sprite* _icon = nullptr;
    bool _isWaiting = false;
};

}  // namespace zorvic
