/*
 * Plays video by steering a decoder on the Java side and showing its frames as a texture in the
 * scene. A player registers itself under its index; calls go out with that index, and events come
 * back with it, move to the UI thread and are matched to the player there. Until a source is set,
 * play, pause, stop, seek and the frame update send the host nothing. Once there is one, update
 * asks for the video's size, keeps a texture of that size and has the host draw into it.
 */
#include "engine/widgets/video_player.h"

#include <map>

#include "base/url.h"
#include "engine/actions/ui_thread.h"
#include "engine/platform/java_bridge.h"

namespace zorvic {
namespace {

// A float, so that the host's whole milliseconds keep their fraction when divided: 1500 becomes
// 1.5 seconds.
constexpr float kMillisecondsPerSecond = 1000;
// In milliseconds this is 1,000,000,000, which still fits the int that seekTo hands over.
constexpr float kLongestSeekSeconds = 1e6f;
// The host takes speed as a whole number: 1.5 is sent as 150.
constexpr float kNormalSpeed = 100;
constexpr int kLargestSide = 8192;

int nextIndex = 0;

// Never destroyed, since a player may outlive other statics.
std::map<int, VideoPlayer*>& players() {
    static auto* const byIndex = new std::map<int, VideoPlayer*>;
    return *byIndex;
}

template <class Result = void, class... Args>
Result callHost(const char* method, Args... args) {
    return Java::call<Result>(Java::kVideoHelper, method, args...);
}

float askSeconds(const char* method, int index) {
    return callHost<int>(method, index) / kMillisecondsPerSecond;
}

}  // namespace

float getCurrentPlaybackTimeInMillisecondsJNI(int index) {
    return askSeconds("getCurrentPlaybackTimeInMilliseconds", index);
}

float getDurationInMillisecondsJNI(int index) {
    return askSeconds("getDurationInMilliseconds", index);
}

float getPlayableDurationInMillisecondsJNI(int index) {
    return askSeconds("getPlayableDurationInMilliseconds", index);
}

void setUpperJNI(int index) {
    callHost("setUpper", index);
}

void setSpeedJNI(int index, float speed) {
    callHost("setPlaybackSpeed", index, static_cast<int>(speed * kNormalSpeed));
}

VideoPlayer::VideoPlayer() : _index(nextIndex++), _backdrop(Layout::create()), _picture(Sprite::create()) {
    addPart(_backdrop);
    addPart(_picture);
    scheduleUpdate();
    players()[_index] = this;
    callHost("createPlayer", _index);
}

VideoPlayer::~VideoPlayer() {
    // Leaves the map first, so an event still waiting in the UI queue finds no player and is
    // dropped.
    players().erase(_index);
    callHost("removePlayer", _index);
}

VideoPlayer* VideoPlayer::create() {
    return createInitialized<VideoPlayer>();
}

void VideoPlayer::addNatives() {
    Java::addNative(Java::kVideoHelper, "onVideoEvent", postEvent);
}

void VideoPlayer::postEvent(int index, int event) {
    if (event < static_cast<int>(Event::Playing) || event > static_cast<int>(Event::Error)) return;
    // Carries the index and not a pointer, since the player may be gone by the time this runs.
    postToUiThread([index, event] {
        if (const auto found = players().find(index); found != players().end()) {
            found->second->handle(static_cast<Event>(event));
        }
    });
}

void VideoPlayer::handle(Event event) {
    // Keeps the player alive if the callback drops the last other reference to it.
    const Ref<VideoPlayer> alive = this;
    _playing = event == Event::Playing;
    if (const auto callback = _eventCallback) callback(event);
}

void VideoPlayer::setFileName(const std::string& path) {
    setSource(path);
}

void VideoPlayer::setURL(const std::string& url) {
    if (isWebUrl(url)) return setSource(url);
    // Must come before the flag is cleared, because pause reaches the host only while there is a
    // source.
    if (_playing) pause();
    _hasSource = false;
    // Takes the same queued path as host events, so the caller is back out of setURL before its
    // callback runs.
    postEvent(_index, static_cast<int>(Event::Error));
}

void VideoPlayer::setSource(const std::string& source) {
    _hasSource = true;
    _playing = false;
    _backdrop->setBackgroundColor(Color::Black);
    callHost("setSource", _index, source);
}

void VideoPlayer::setKeepAspectRatioEnabled(bool keep) {
    _keepsAspectRatio = keep;
    layOut();
}

void VideoPlayer::play() {
    // Set at once, without waiting for the host's Playing event; a later event of another kind
    // clears it.
    _playing = _hasSource;
    if (_hasSource) callHost("play", _index);
}

void VideoPlayer::pause() {
    _playing = false;
    if (_hasSource) callHost("pause", _index);
}

void VideoPlayer::stop() {
    _playing = false;
    if (_hasSource) callHost("stop", _index);
}

void VideoPlayer::seekTo(float seconds) {
    // Clamping would let NaN through, and rounding it gives no defined number.
    if (!_hasSource || std::isnan(seconds)) return;
    const float milliseconds = std::clamp(seconds, 0.f, kLongestSeekSeconds) * kMillisecondsPerSecond;
    callHost("seekTo", _index, static_cast<int>(std::lround(milliseconds)));
}

void VideoPlayer::setSpeed(float speed) {
    setSpeedJNI(_index, speed);
}

void VideoPlayer::setUpper(bool) {
    setUpperJNI(_index);
}

float VideoPlayer::getCurrentPlaybackTime() const {
    return getCurrentPlaybackTimeInMillisecondsJNI(_index);
}

float VideoPlayer::getDuration() const {
    return getDurationInMillisecondsJNI(_index);
}

float VideoPlayer::getPlayableDuration() const {
    return getPlayableDurationInMillisecondsJNI(_index);
}

void VideoPlayer::setContentSize(Size size) {
    Widget::setContentSize(size);
    layOut();
}

void VideoPlayer::update(float) {
    if (!_hasSource) return;
    const int width = callHost<int>("getVideoWidth", _index);
    const int height = callHost<int>("getVideoHeight", _index);
    // Waits until both sides are known and positive, which also keeps layOut from dividing by
    // zero.
    if (std::min(width, height) <= 0 || std::max(width, height) > kLargestSide) return;
    if (!_picture->getTexture() || _picture->getTexture()->getSize() != Size(width, height)) {
        _picture->setTexture(Texture::createBlank(width, height));
        layOut();
    }
    const int texture = static_cast<int>(_picture->getTexture()->glName());
    if (callHost<bool>("drawFrame", _index, texture, width, height)) setNeedsRedraw();
}

void VideoPlayer::layOut() {
    const Size size = getContentSize();
    _backdrop->setContentSize(size);
    _picture->setPosition(size.center());
    if (!_picture->getTexture()) return;
    const Size video = _picture->getTexture()->getSize();
    // The smaller ratio makes the whole video fit: 1600x900 in a 400x400 box gives min(0.25,
    // 0.44), so 400x225, centred.
    const float fit = std::min(size.width / video.width, size.height / video.height);
    _picture->setContentSize(_keepsAspectRatio ? video * fit : size);
}

}  // namespace zorvic
