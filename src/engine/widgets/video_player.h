#pragma once

#include "engine/render/sprite.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"

namespace zorvic {

// VideoPlayer's calls by a player's index. The host counts in milliseconds; these three give seconds.
float getCurrentPlaybackTimeInMillisecondsJNI(int index);
float getDurationInMillisecondsJNI(int index);
float getPlayableDurationInMillisecondsJNI(int index);
void setUpperJNI(int index);
void setSpeedJNI(int index, float speed);
// The host has no such call.
constexpr float getSpeedJNI(int /*index*/) {
    return 1;
}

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

    VideoPlayer();
    static VideoPlayer* create();
    static void addNatives();

    void setFileName(const std::string& path);
    // http or https only; anything else is an Error.
    void setURL(const std::string& url);
    void setKeepAspectRatioEnabled(bool keep);
    // Events arrive in a later frame, never inside the call that caused them.
    void onEvent(std::function<void(Event)> callback) { _eventCallback = std::move(callback); }

    void play();
    void pause();
    void stop();
    void seekTo(float seconds);
    bool isPlaying() const { return _playing; }
    void setSpeed(float speed);
    // Always 1.
    float getSpeed() const { return getSpeedJNI(_index); }
    void setUpper(bool upper);

    // Seconds.
    float getCurrentPlaybackTime() const;
    float getDuration() const;
    float getPlayableDuration() const;

    void setContentSize(Size size) override;
    void update(float seconds) override;

protected:
    ~VideoPlayer() override;

private:
    static void postEvent(int index, int event);
    void handle(Event event);
    void setSource(const std::string& source);
    void layOut();

    const int _index;
    std::function<void(Event)> _eventCallback;
    Layout* _backdrop;
    Sprite* _picture;
    bool _keepsAspectRatio = false;
    bool _hasSource = false;
    bool _playing = false;
};

}  // namespace zorvic
