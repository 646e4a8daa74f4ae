// The audio and video classes of the Java side. Sound players have 64-bit ids and video players 32-bit ones.

#include "base/url.h"
#include "core/platform/java_classes.h"
#include "engine/actions/ui_thread.h"
#include "hosts/common/java_side.h"

namespace zorvic {
namespace {

// Rounds to the nearest instead of cutting: 1.2346 seconds become 1235.
int milliseconds(double seconds) {
    return static_cast<int>(std::lround(seconds * 1000));
}

// Any other source, an empty one too, raises Error at once. So onEvent must be set before this is
// called: an empty std::function throws when it is called.
void loadSafely(MediaPlayer& player, const std::string& source) {
    if (source.starts_with('/') || isWebUrl(source)) {
        player.load(source);
    } else {
        player.onEvent(MediaPlayer::Event::Error);
    }
}

}  // namespace

// The id's type picks the class and its players: int for video, int64_t for sound. The table
// compares types exactly, so a 32-bit id does not fit a sound method. An id without a player gives
// Result(), that is 0, false or nothing, so a call that comes after the removal has no effect.
template <class Id, class Result, class... Args>
void JavaSide::onPlayer(const char* method, std::function<Result(MediaPlayer&, Args...)> handler) {
    constexpr bool kVideo = std::is_same_v<Id, int>;
    Players& players = kVideo ? _videoPlayers : _audioPlayers;
    on(kVideo ? Java::kVideoHelper : Java::kAudioPlayer, method, [&players, handler](Id id, Args... args) {
        const auto found = players.find(id);
        return found == players.end() ? Result() : handler(*found->second, args...);
    });
}

void JavaSide::addAudio() {
    const auto create = [this](int64_t id, const std::string& source) {
        // An id that is used again destroys its earlier player. The event handler is set before
        // the load, which may raise Error right away.
        MediaPlayer& player = *(_audioPlayers[id] = createPlayer(false));
        player.onEvent = [id](MediaPlayer::Event event) {
            // A sound that cannot be played ends too, or its button would wait for ever.
            if (event != MediaPlayer::Event::Completed && event != MediaPlayer::Event::Error) return;
            // Holds the id and not the player, which may be gone when the task runs. Queuing also
            // lets the player's own method return before the app can answer the event by
            // deallocating it.
            postToUiThread([id] { Java::callNative(Java::kAudioPlayer, "endPlayEvent", {id}); });
        };
        loadSafely(player, source);
    };
    on(Java::kAudioPlayer, "createWithFile", create);
    on(Java::kAudioPlayer, "createWithURL", create);
    on(Java::kAudioPlayer, "dealloc", [this](int64_t id) { _audioPlayers.erase(id); });

    // std::function takes the signature from the lambda, so the parameter types written below are
    // the ones the bridge must send: an int where a float stands is refused.
    const auto with = [this](const char* method, auto handler) { onPlayer<int64_t>(method, std::function(handler)); };
    with("play", [](MediaPlayer& player) { player.play(); });
    with("pause", [](MediaPlayer& player) { player.pause(); });
    with("setRate", [](MediaPlayer& player, float rate) { player.setSpeed(rate); });
    // The time comes in whole milliseconds, and 1000.0 keeps the fraction: 1500 becomes 1.5
    // seconds.
    with("setCurrentTime", [](MediaPlayer& player, int time) { player.seek(time / 1000.0); });
    with("setLoop", [](MediaPlayer& player, bool loop) { player.setLoop(loop); });
    with("getDuration", [](MediaPlayer& player) { return milliseconds(player.duration()); });
    with("getCurrentPlayback", [](MediaPlayer& player) { return milliseconds(player.position()); });
    with("isPlaying", [](MediaPlayer& player) { return player.isPlaying(); });
}

void JavaSide::addVideo() {
    // Unlike a sound, a video gets its source later, through setSource. All its events are passed
    // on, as the numbers of their enum values, so renumbering the enum would change what the app
    // receives.
    on(Java::kVideoHelper, "createPlayer", [this](int index) {
        (_videoPlayers[index] = createPlayer(true))->onEvent = [index](MediaPlayer::Event event) {
            postToUiThread([=] {
                Java::callNative(Java::kVideoHelper, "onVideoEvent", {index, static_cast<int>(event)});
            });
        };
    });
    on(Java::kVideoHelper, "removePlayer", [this](int index) { _videoPlayers.erase(index); });
    ignore(Java::kVideoHelper, {"setUpper"});

    const auto with = [this](const char* method, auto handler) { onPlayer<int>(method, std::function(handler)); };
    with("setSource", loadSafely);
    with("play", [](MediaPlayer& player) { player.play(); });
    with("pause", [](MediaPlayer& player) { player.pause(); });
    with("stop", [](MediaPlayer& player) { player.stop(); });
    with("seekTo", [](MediaPlayer& player, int time) { player.seek(time / 1000.0); });
    // 100 is normal speed, so 150 becomes 1.5.
    with("setPlaybackSpeed", [](MediaPlayer& player, int percent) { player.setSpeed(percent / 100.0); });
    with("getCurrentPlaybackTimeInMilliseconds", [](MediaPlayer& player) { return milliseconds(player.position()); });
    with("getDurationInMilliseconds", [](MediaPlayer& player) { return milliseconds(player.duration()); });
    with("getPlayableDurationInMilliseconds", [](MediaPlayer& player) { return milliseconds(player.buffered()); });
    with("getVideoWidth", [](MediaPlayer& player) { return static_cast<int>(player.videoSize().width); });
    with("getVideoHeight", [](MediaPlayer& player) { return static_cast<int>(player.videoSize().height); });
    with("drawFrame", [](MediaPlayer& player, int texture, int width, int height) {
        return player.drawFrame(texture, width, height);
    });
}

// The table keeps its entries, so later calls on the old ids find no player and get the empty
// result.
void JavaSide::releasePlayers() {
    _audioPlayers.clear();
    _videoPlayers.clear();
}

}  // namespace zorvic
