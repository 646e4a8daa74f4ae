// Recordings of single words. The build makes the first speaker's for the words of the course; any other is
// synthesised into the media folder when it is first asked for.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "service/frame/message.h"

namespace zorvic::service {

struct Speaker {
    int id;
    /// The app finds a speaker's recordings by this part of their address, and their accent by its ending.
    const char* slug;
    const char* voice;
};

inline constexpr std::array kSpeakers{Speaker{1, "slt_US", "slt"}, Speaker{2, "rms_US", "rms"},
                                      Speaker{4, "awb_UK", "awb"}};
inline constexpr std::string_view kSoundsPath = "/sounds/";

struct WordSound {
    const Speaker* speaker = nullptr;
    bool slow = false;
    std::string word;
};

/// Such as "/sounds/slow_slt_US_give_up.wav".
std::string soundPath(const WordSound& sound);
/// Reads the file name of such a path.
std::optional<WordSound> parseSoundName(std::string_view name);
/// The word must be one of the lexicon's, since it becomes part of a file name.
Reply soundReply(const std::string& mediaFolder, const WordSound& sound);

}  // namespace zorvic::service
