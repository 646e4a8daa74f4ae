/*
 * Turns calls on a player id into calls on the Java audio class. Times are seconds on this side
 * and whole milliseconds on the Java side, converted here in both directions.
 */
#include "core/platform/java_audio.h"

#include "core/platform/java_classes.h"

namespace zorvic::JavaAudio {
namespace {

using Java::kAudioPlayer;

constexpr float kMillisecondsInSecond = 1000;

// The 0 marks the expected result as an int. An answer of 1500 gives 1.5; no answer gives kNoTime,
// which keeps it apart from a true 0.
float askSeconds(const char* method, int64_t id) {
    const std::optional<Java::Value> milliseconds = Java::invoke({kAudioPlayer, method, {id}, 0});
    return milliseconds ? static_cast<float>(std::get<int>(*milliseconds)) / kMillisecondsInSecond : kNoTime;
}

}  // namespace

void createWithFile(int64_t id, const std::string& path) {
    Java::call(kAudioPlayer, "createWithFile", id, path);
}

void createWithURL(int64_t id, const std::string& url) {
    Java::call(kAudioPlayer, "createWithURL", id, url);
}

void dealloc(int64_t id) {
    Java::call(kAudioPlayer, "dealloc", id);
}

bool play(int64_t id) {
    // Only whether the call gave a result counts, not what the result was.
    return Java::invoke({kAudioPlayer, "play", {id}, {}}).has_value();
}

void pause(int64_t id) {
    Java::call(kAudioPlayer, "pause", id);
}

void setRate(int64_t id, float rate) {
    Java::call(kAudioPlayer, "setRate", id, rate);
}

void setCurrentTime(int64_t id, float seconds) {
    // The cast drops fractions of a millisecond: 1.5 seconds become 1500, and 0.0008 becomes 0.
    Java::call(kAudioPlayer, "setCurrentTime", id, static_cast<int>(seconds * kMillisecondsInSecond));
}

void setLoop(int64_t id, bool loop) {
    Java::call(kAudioPlayer, "setLoop", id, loop);
}

float getDuration(int64_t id) {
    return askSeconds("getDuration", id);
}

float getCurrentPlayback(int64_t id) {
    return askSeconds("getCurrentPlayback", id);
}

bool isPlaying(int64_t id) {
    return Java::call<bool>(kAudioPlayer, "isPlaying", id);
}

}  // namespace zorvic::JavaAudio
