/*
 * Maps a word, a speaker and a pace to a file name and back, and produces the recording with the
 * flite program when the file is missing. Addresses and files share fileName, so what soundPath
 * announces is what soundReply looks for; only the address is percent-encoded. The first request
 * for a missing sound waits until flite has finished, and later ones are served from the folder.
 */
#include "service/state/word_sounds.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace zorvic::service {
namespace {

constexpr std::string_view kExtension = ".wav";
constexpr const char* kNormalPace = "duration_stretch=1.1";
// The stretch multiplies the length of the sounds, so the slow recording lasts about 1.6 times as
// long as the normal one (1.8 / 1.1).
constexpr const char* kSlowPace = "duration_stretch=1.8";

std::string namePrefix(const Speaker& speaker, bool slow) {
    return std::string(slow ? "slow_" : "") + speaker.slug + "_";
}

std::string fileName(const WordSound& sound) {
    std::string word = sound.word;
    // Spaces turn into underscores and parseSoundName turns them back, so a word that itself has
    // an underscore would not survive the round trip.
    std::ranges::replace(word, ' ', '_');
    return namePrefix(*sound.speaker, sound.slow) + word + std::string(kExtension);
}

/// Several services may share the media folder, so the file appears under its name only once it is whole.
void synthesise(const WordSound& sound, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    // The random suffix keeps two writers of the same word apart. The draft lies in the target's
    // own folder because a rename is atomic only within one file system.
    const std::string draft = file.string() + "." + std::to_string(std::random_device()());
    // The word goes to the program as an argument of its own, with no shell to interpret quotes or
    // spaces. The list has to end with a null pointer.
    const char* arguments[] = {"flite",
                               "-voice",
                               sound.speaker->voice,
                               "--setf",
                               sound.slow ? kSlowPace : kNormalPace,
                               "-t",
                               sound.word.c_str(),
                               "-o",
                               draft.c_str(),
                               nullptr};
    pid_t child = 0;
    int status = 0;
    // Waiting is retried when a signal interrupts it. A status other than 0 covers both an error
    // exit and a death by signal.
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0 ||
        TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) != child || status != 0) {
        throw std::runtime_error("flite could not say " + sound.word);
    }
    std::filesystem::rename(draft, file);
}

}  // namespace

std::string soundPath(const WordSound& sound) {
    return std::string(kSoundsPath) + percentEncoded(fileName(sound));
}

std::optional<WordSound> parseSoundName(std::string_view name) {
    if (!name.ends_with(kExtension)) return std::nullopt;
    name.remove_suffix(kExtension.size());
    // For "slow_slt_US_give_up.wav" the extension goes first, the normal prefix "slt_US_" does not
    // fit, "slow_slt_US_" does, and "give_up" becomes "give up". The returned pointer stays valid
    // because kSpeakers lives as long as the program.
    for (const Speaker& speaker : kSpeakers) {
        for (const bool slow : {false, true}) {
            const std::string prefix = namePrefix(speaker, slow);
            if (!name.starts_with(prefix)) continue;
            std::string word(name.substr(prefix.size()));
            std::ranges::replace(word, '_', ' ');
            return WordSound{&speaker, slow, word};
        }
    }
    return std::nullopt;
}

Reply soundReply(const std::string& mediaFolder, const WordSound& sound) {
    const std::string path = "sounds/" + fileName(sound);
    const auto file = std::filesystem::path(mediaFolder) / path;
    // Two requests may both find the file missing; each then writes its own draft, and the later
    // rename simply replaces the earlier file.
    if (!std::filesystem::exists(file)) synthesise(sound, file);
    return Reply::file(mediaFolder, path);
}

}  // namespace zorvic::service
