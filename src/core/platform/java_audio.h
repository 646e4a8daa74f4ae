#pragma once

// The platform's sound players, each under an id of our choosing. AudioPlayer is the only user. UI thread.

#include <cstdint>
#include <string>

namespace zorvic::JavaAudio {

void createWithFile(int64_t id, const std::string& path);
void createWithURL(int64_t id, const std::string& url);
void dealloc(int64_t id);

// False when the platform cannot play.
bool play(int64_t id);
void pause(int64_t id);
void setRate(int64_t id, float rate);
void setCurrentTime(int64_t id, float seconds);
void setLoop(int64_t id, bool loop);

// Seconds, or kNoTime when the platform cannot tell.
constexpr float kNoTime = -1;
float getDuration(int64_t id);
float getCurrentPlayback(int64_t id);
bool isPlaying(int64_t id);

}  // namespace zorvic::JavaAudio
