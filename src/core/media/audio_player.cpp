/*
 * Keeps the table of live sound players and drives their platform side through JavaAudio. A handle
 * carries only an id, so each method looks its player up first and does nothing, or gives a
 * default, when it is gone. Settings are stored in the table and sent to the platform. Playback
 * starts in playFile or playURL, which make the platform player and go on to play; its end comes
 * back through endPlayEvent, which raises the event and may release the player. Callbacks can
 * release or create players, so the code looks a player up again after running one.
 */
#include "core/media/audio_player.h"

#include <map>

#include "base/hash.h"
#include "base/text/replace.h"
#include "core/api/api_request.h"
#include "core/cache/cache_manager.h"
#include "core/platform/java_audio.h"
#include "engine/storage/paths.h"

namespace zorvic {
namespace {

// Holds the settings on this side, so that those made before a file is loaded still reach the
// platform: play sends them.
struct Player {
    const Node* owner = nullptr;
    bool autoRelease = false;
    bool loop = false;
    float speed = 1;
    float startTime = 0;
    AudioPlayer::ControlCenter controlCenter;
    AudioPlayer::PlayEventCallback playEventCallback;
};

// By id, and so in creation order.
std::map<int64_t, Player> livePlayers;
// Raised before use, so the first player gets 1 and the 0 of a default handle matches none.
int64_t lastId = 0;

// The pointer holds until that entry is released; adding players does not move it.
Player* find(int64_t id) {
    const auto found = livePlayers.find(id);
    return found == livePlayers.end() ? nullptr : &found->second;
}

void raise(int64_t id, AudioPlayer::PlayEvent event) {
    const Player* player = find(id);
    // A copy, since the callback may release its player or replace itself.
    if (const auto callback = player ? player->playEventCallback : nullptr) callback(event);
}

// Dropping a callback may free a node that releases further players, so this walks a copy.
void releaseWhere(const std::function<bool(const Player&)>& matches) {
    const std::vector<AudioPlayer> handles = AudioPlayer::players();
    // Newest first. A player made during the walk is not in the copy and stays.
    for (auto handle = handles.rbegin(); handle != handles.rend(); ++handle) {
        // Looked up afresh at each step: if releasing 3 frees a node that releases 2, the walk
        // finds nothing for 2 and goes on to 1.
        const Player* player = find(handle->id());
        if (player && matches(*player)) handle->release();
    }
}

}  // namespace

// The new player is not auto-release yet, so unless setAutoRelease follows, the owner's next
// create leaves it alone. A null owner counts as an owner like any other here.
AudioPlayer AudioPlayer::create(const Node* owner) {
    releaseOwnedBy(owner);
    livePlayers[++lastId].owner = owner;
    return AudioPlayer(lastId);
}

// The flag is set only after create, whose own clearing would otherwise have nothing to spare the
// new player from later: from here on the next exclusive player ends this one.
AudioPlayer AudioPlayer::createExclusive(const Node* owner) {
    releaseAutoReleased();
    const AudioPlayer player = create(owner);
    player.setAutoRelease(true);
    return player;
}

std::vector<AudioPlayer> AudioPlayer::players() {
    std::vector<AudioPlayer> handles;
    for (const auto& [id, player] : livePlayers) handles.push_back(AudioPlayer(id));
    return handles;
}

void AudioPlayer::releaseOwnedBy(const Node* owner) {
    releaseWhere([owner](const Player& player) { return player.autoRelease && player.owner == owner; });
}

void AudioPlayer::releaseAutoReleased() {
    // The member pointer serves as the test: std::function reads that field of the player it is
    // given.
    releaseWhere(&Player::autoRelease);
}

// Takes players without the auto-release flag too. A handle whose player went during the walk does
// nothing.
void AudioPlayer::releaseAll() {
    for (const AudioPlayer& player : players()) player.release();
}

// "a b.mp3" becomes "a-b.mp3", or "a%20b.mp3" for the voice that keeps its spaces.
std::string AudioPlayer::process_url_string(const std::string& url) {
    // This one voice's files have spaces in their names; all others have hyphens.
    const bool keepsSpaces = url.find("vocalware_hugh_UK") != url.npos;
    std::string processed = url;
    ZorvicStringUtils::replaceEach(processed, " ", keepsSpaces ? "%20" : "-");
    return processed;
}

// Expects the processed URL. A raw one with a space hashes to another key, and the cached file
// would not be found.
std::string AudioPlayer::cacheKey(const std::string& processedUrl) {
    return std::to_string(cityHash64(processedUrl));
}

void AudioPlayer::startCache(bool cache, const std::string& url) {
    if (!cache) return;
    // The key is worked out now and captured by value, as the URL reference may be gone when the
    // response comes. A failed response saves nothing, so a later playURL streams again.
    fetch(ApiRequest::toUrl(url), [key = cacheKey(url)](const HttpResponse& response) {
        if (response.isOk())
            CacheManager::saveData(response.body, CacheManager::getDataPath(DataType::SimpleAudio, key));
    });
}

// The event comes before the release, so the callback still finds its player alive. The second
// lookup sees what the callback did: released the player, or changed its flags.
void AudioPlayer::endPlayEvent(int64_t id) {
    raise(id, PlayEvent::Finished);
    const Player* player = find(id);
    if (player && player->autoRelease && !player->loop) AudioPlayer(id).release();
}

AudioPlayer::operator bool() const {
    return find(_id) != nullptr;
}

void AudioPlayer::setAutoRelease(bool autoRelease) const {
    if (Player* player = find(_id)) player->autoRelease = autoRelease;
}

void AudioPlayer::setPlayEventCallback(PlayEventCallback callback) const {
    // The old callback moves into the parameter and dies with it, after the new one is in place.
    if (Player* player = find(_id)) player->playEventCallback.swap(callback);
}

void AudioPlayer::setControlCenter(const std::string& title, const std::string& artist,
                                   const std::string& imagePath) const {
    if (Player* player = find(_id)) player->controlCenter = {title, artist, imagePath};
}

AudioPlayer::ControlCenter AudioPlayer::getControlCenter() const {
    return *this ? find(_id)->controlCenter : ControlCenter();
}

void AudioPlayer::playFile(const std::string& path) const {
    if (!*this || path.empty()) return;
    JavaAudio::createWithFile(_id, Paths::find(path));
    play();
}

void AudioPlayer::playURL(const std::string& url, bool cache) const {
    if (!*this || url.empty()) return;
    const std::string processed = process_url_string(url);
    const std::string key = cacheKey(processed);
    // On a hit nothing is downloaded, whatever `cache` says.
    if (CacheManager::isDataExist(DataType::SimpleAudio, key)) {
        return playFile(CacheManager::getDataPath(DataType::SimpleAudio, key));
    }
    JavaAudio::createWithURL(_id, processed);
    play();
    // Comes after play, so the sound does not wait for this separate download.
    startCache(cache, processed);
}

void AudioPlayer::play() const {
    const Player* player = find(_id);
    if (!player) return;
    // Settings go out before the start, so playback begins with the right speed, position and
    // loop.
    JavaAudio::setRate(_id, player->speed);
    JavaAudio::setCurrentTime(_id, player->startTime);
    JavaAudio::setLoop(_id, player->loop);
    // Nothing touches the player after this, since the callback may release it.
    if (JavaAudio::play(_id)) raise(_id, PlayEvent::Started);
}

void AudioPlayer::resume() const {
    if (*this) JavaAudio::play(_id);
}

void AudioPlayer::pause() const {
    if (*this) JavaAudio::pause(_id);
}

void AudioPlayer::setSpeed(float speed) const {
    if (!*this) return;
    find(_id)->speed = speed;
    JavaAudio::setRate(_id, speed);
}

float AudioPlayer::getSpeed() const {
    return *this ? find(_id)->speed : 1;
}

void AudioPlayer::seekTo(float seconds) const {
    if (!*this) return;
    // Also kept for play: after seekTo(5), each later play starts at 5 seconds again.
    find(_id)->startTime = seconds;
    JavaAudio::setCurrentTime(_id, seconds);
}

void AudioPlayer::setLoop(bool loop) const {
    if (!*this) return;
    find(_id)->loop = loop;
    JavaAudio::setLoop(_id, loop);
}

float AudioPlayer::getDuration() const {
    return *this ? JavaAudio::getDuration(_id) : JavaAudio::kNoTime;
}

float AudioPlayer::getCurrentPlayback() const {
    return *this ? JavaAudio::getCurrentPlayback(_id) : JavaAudio::kNoTime;
}

bool AudioPlayer::isPlaying() const {
    return *this && JavaAudio::isPlaying(_id);
}

void AudioPlayer::release() const {
    // The callback dies last, when the list is in order again; this handle may die with it.
    const auto released = livePlayers.extract(_id);
    // An unknown id extracts nothing, so a second release does not reach the platform. No event is
    // raised here.
    if (released) JavaAudio::dealloc(released.key());
}

}  // namespace zorvic
