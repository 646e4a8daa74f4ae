#pragma once

#include <functional>
#include <string>

#include "engine/widgets/video_player.h"

namespace zorvic {

// A host's player of one sound or video. Times are seconds. It is used, and raises its events, on the UI thread.
class MediaPlayer {
public:
    using Event = VideoPlayer::Event;

    virtual ~MediaPlayer() = default;

    // A full path, or an http or https URL. The player starts paused at 0; play and seek need not wait for the load.
    virtual void load(const std::string& source) = 0;
    // From the start when the end was reached.
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void seek(double seconds) = 0;
    virtual void setSpeed(double speed) = 0;
    virtual void setLoop(bool loop) = 0;

    virtual bool isPlaying() const = 0;
    virtual double position() const = 0;
    // These three are 0 until known.
    virtual double duration() const = 0;
    virtual double buffered() const = 0;
    virtual Size videoSize() const = 0;

    // Draws the newest frame, top row first, into the RGBA texture, and says whether there was a new one.
    virtual bool drawFrame(unsigned texture, int width, int height) = 0;

    // The handler only queues work, so it may be called from inside any of the above.
    std::function<void(Event)> onEvent;
};

}  // namespace zorvic
