#pragma once

// A handle to one sound player of the platform. Copy it freely: the player lives until it is released, by this handle
// or by anyone else, and from then on every handle to it is false and does nothing. UI thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zorvic {

class Node;

class AudioPlayer {
public:
    enum class PlayEvent { Started = 0, Finished = 2 };
    using PlayEventCallback = std::function<void(PlayEvent)>;

    // What the platform's media controls would show.
    struct ControlCenter {
        std::string title;
        std::string artist;
        std::string imagePath;
    };

    AudioPlayer() = default;

    // Releases the owner's auto-release players first. The owner may be null; it is only compared, never kept alive.
    static AudioPlayer create(const Node* owner);
    // The usual way to play a short sound: silences every auto-release player and makes a new one of that kind.
    static AudioPlayer createExclusive(const Node* owner);

    // In creation order.
    static std::vector<AudioPlayer> players();
    // The owner's auto-release players.
    static void releaseOwnedBy(const Node* owner);
    // Every auto-release player, whatever its owner.
    static void releaseAutoReleased();
    static void releaseAll();

    // The form of a URL that is fetched, and the id of its file under DataType::SimpleAudio.
    static std::string process_url_string(const std::string& url);
    static std::string cacheKey(const std::string& processedUrl);
    // With `cache`, downloads a processed URL into the file cache.
    static void startCache(bool cache, const std::string& url);
    // The platform's report that a player has reached its end.
    static void endPlayEvent(int64_t id);

    explicit operator bool() const;
    bool operator==(const AudioPlayer&) const = default;
    // Never reused.
    int64_t id() const { return _id; }

    // An auto-release player goes when it has played once, when its owner makes another and when its owner closes.
    void setAutoRelease(bool autoRelease) const;
    void setPlayEventCallback(PlayEventCallback callback) const;
    void setControlCenter(const std::string& title, const std::string& artist, const std::string& imagePath) const;
    ControlCenter getControlCenter() const;

    // A full path, or the name of a resource.
    void playFile(const std::string& path) const;
    // Plays the cached copy if there is one; else streams, and with `cache` makes that copy.
    void playURL(const std::string& url, bool cache) const;
    // From the position of the last seekTo; `resume` goes on from where playback stands.
    void play() const;
    void resume() const;
    void pause() const;
    void setSpeed(float speed) const;
    float getSpeed() const;
    void seekTo(float seconds) const;
    void setLoop(bool loop) const;

    // Seconds; -1 without a player.
    float getDuration() const;
    float getCurrentPlayback() const;
    bool isPlaying() const;

    void release() const;

private:
    explicit AudioPlayer(int64_t id) : _id(id) {}

    int64_t _id = 0;
};

}  // namespace zorvic
