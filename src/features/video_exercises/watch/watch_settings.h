#pragma once

namespace zorvic {

// How the learner watches. It lasts as long as one watch screen.
struct WatchSettings {
    // Multiplies the font sizes; 1 to 2.
    float subtitleSize = 1;
    float playSpeed = 1;
    bool englishSubtitles = true;
    bool translation = true;
};

}  // namespace zorvic
