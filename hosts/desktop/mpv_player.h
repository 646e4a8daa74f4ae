#pragma once

#include <optional>
#include <set>
#include <vector>

#include "hosts/common/media_player.h"

struct mpv_event;
struct mpv_event_property;
struct mpv_handle;
struct mpv_render_context;

namespace zorvic {

// A sound or a video played by libmpv. It never waits for mpv: orders go out asynchronously, and the getters give what
// `pollAll` last heard. Frames are converted in software, so mpv never touches the engine's OpenGL state. UI thread
// only.
class MpvPlayer : public MediaPlayer {
public:
    // While `isOnline` says no, a URL fails to load.
    MpvPlayer(bool video, std::function<bool()> isOnline);
    ~MpvPlayer() override;

    // Takes in mpv's news for every player, and says whether any is loading, seeking or playing.
    static bool pollAll();

    void load(const std::string& source) override;
    void play() override;
    void pause() override;
    void stop() override;
    void seek(double seconds) override;
    void setSpeed(double speed) override;
    void setLoop(bool loop) override;

    bool isPlaying() const override { return _playing; }
    double position() const override { return _file.position; }
    double duration() const override { return _file.duration; }
    double buffered() const override;
    Size videoSize() const override { return _file.size; }

    bool drawFrame(unsigned texture, int width, int height) override;

private:
    enum class State { Empty, Requested, Loading, Seeking, Ready };

    // What is known of the current source.
    struct File {
        State state = State::Empty;
        bool streamed = false;
        bool ended = false;
        // One seek goes to mpv at a time; the newest of the others waits here.
        std::optional<double> nextSeek;
        double position = 0;
        double duration = 0;
        double cachedUntil = 0;
        Size size;
    };

    static std::set<MpvPlayer*>& players();
    bool start(bool video);
    void command(std::vector<const char*> words, uint64_t tag = 0);
    void set(const char* property, const std::string& value);

    void handle(const mpv_event& event);
    void take(const mpv_event_property& property);
    void settle();
    void finish();
    void sendSeek();
    void watchProgress(bool watch);
    void applyPause();
    void setPlaying(bool playing, Event event);
    void fail();

    std::function<bool()> _isOnline;
    mpv_handle* _mpv = nullptr;
    mpv_render_context* _renderer = nullptr;
    File _file;
    bool _playing = false;
    // Loads that mpv has not acknowledged. Until then its events are about the source before.
    int _loadsUnanswered = 0;
    unsigned _lastTexture = 0;
    std::vector<uint8_t> _pixels;
};

}  // namespace zorvic
