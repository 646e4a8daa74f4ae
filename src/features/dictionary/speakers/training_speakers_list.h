#pragma once

#include "engine/widgets/scroll_view.h"
#include "model/learner/training.h"

namespace zorvic {

// A strip of face cards that slides the one being played to its middle, and takes no choice meanwhile. UI thread.
class TrainingSpeakersList : public ScrollView {
public:
    using Speaker = ZorvicStructs::TrainingsStructs::TrainingWordSpeaker;

    // `cardScale` is a card's share of the height.
    static TrainingSpeakersList* create(Size size, const std::vector<Speaker>& speakers, float cardScale);
    using ScrollView::init;
    bool init(Size size, const std::vector<Speaker>& speakers, float cardScale);

    // An index out of range plays nothing.
    void playSpeaker(int index);
    void nextSpeaker();

protected:
    ~TrainingSpeakersList() override;

private:
    void choose(int index);

    std::vector<Widget*> _cards;
    int _current = -1;
};

}  // namespace zorvic
