#pragma once

#include "engine/widgets/scroll_view.h"
#include "model/learner/word.h"

namespace zorvic {

// A strip of faces, one for each recording of a word. The one that was played last stands out. UI thread.
class SpeakersList : public ScrollView {
public:
    using Speaker = ZorvicStructs::WordFullInfoNamespace::Speaker;

    static SpeakersList* create(Size size, const std::vector<Speaker>& speakers);
    using ScrollView::init;
    bool init(Size size, const std::vector<Speaker>& speakers);

    // An index out of range stands for the first.
    void playSpeaker(int index);
    void nextSpeaker() { playSpeaker(_current + 1); }

protected:
    ~SpeakersList() override;

private:
    std::vector<Widget*> _buttons;
    int _current = -1;
};

}  // namespace zorvic
