#pragma once

namespace zorvic {

// How the learner works through the phrases. It lasts as long as one work screen.
struct WorkSettings {
    bool autoNext = false;
    bool skipSamePhrases = false;
};

}  // namespace zorvic
