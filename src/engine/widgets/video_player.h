#pragma once

#include "engine/widgets/widget.h"

namespace zorvic {

// A video drawn in the scene like any picture; the host decodes it, through the Java class "VideoHelper":
//
//   createPlayer(I)V  removePlayer(I)V  setSource(ILjava/lang/String;)V  play(I)V  pause(I)V  stop(I)V  seekTo(II)V
//   setPlaybackSpeed(II)V  setUpper(I)V  getCurrentPlaybackTimeInMilliseconds(I)I  getDurationInMilliseconds(I)I
//   getPlayableDurationInMilliseconds(I)I  getVideoWidth(I)I  getVideoHeight(I)I
//   drawFrame(IIII)Z  (index, texture, width, height): draws the newest frame, top row first, into that RGBA texture
//                     and says whether there was a new one
//   native onVideoEvent(II)V  (index, Event)
//
// The first argument is the player's index, which is never reused. Seek and play before a source are harmless.
class VideoPlayer : public Widget {
public:
    enum class Event { Playing = 0, Paused = 1, Stopped = 2, Completed = 3, Error = 4 };

    static VideoPlayer* create();

    void setFileName(const std::string& path);
    // http or https only; anything else is an Error.
    void setURL(const std::string& url);
    void setKeepAspectRatioEnabled(bool keep);
    void onEvent(std::function<void(Event)> callback);

    void play();
    void pause();
    void stop();
    void seekTo(float seconds);
    bool isPlaying() const;
    void setSpeed(float speed);
    // Always 1.
    float getSpeed() const;
    void setUpper(bool upper);

    // Seconds.
    float getCurrentPlaybackTime() const;
    float getDuration() const;
    float getPlayableDuration() const;
};

}  // namespace zorvic
