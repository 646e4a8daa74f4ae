/*
 * Plays one source at a time through libmpv and copies its video into an OpenGL texture. A load
 * makes the file Requested, mpv's start event makes it Loading, and a restart event makes it Ready
 * unless a seek is waiting; a seek passes through Seeking. These steps advance only when pollAll
 * takes in mpv's events, so it must be called regularly. What the app wants is kept apart in
 * _playing, and the pause is lifted only when that is true and the file is Ready.
 */
#include "hosts/desktop/mpv_player.h"

#include <GLES2/gl2.h>
#include <mpv/client.h>
#include <mpv/render.h>

#include "base/files.h"
#include "base/format.h"
#include "base/log.h"
#include "base/url.h"

namespace zorvic {
namespace {

// mpv returns these with replies and property changes. They start at 1, so an order sent with the
// default tag of 0 is not mistaken for a load or a seek.
enum Tag : uint64_t { kLoadTag = 1, kSeekTag, kFactsTag, kProgressTag };

constexpr size_t kBytesPerPixel = 4;
constexpr double kSlowest = 0.1, kFastest = 8;
constexpr double kEndSlackSeconds = 1;

constexpr std::pair<const char*, const char*> kOptions[] = {
    // Nothing but the one source is read or run: no settings, scripts, helpers, playlists or files beside it.
    {"config", "no"},
    {"load-scripts", "no"},
    {"load-auto-profiles", "no"},
    {"load-osd-console", "no"},
    {"load-stats-overlay", "no"},
    {"osc", "no"},
    {"ytdl", "no"},
    {"access-references", "no"},
    {"autoload-files", "no"},
    {"resume-playback", "no"},
    {"tls-verify", "yes"},
    {"network-timeout", "20"},
    {"audio-client-name", "Zorvic English"},
    {"audio-pitch-correction", "yes"},
    {"gapless-audio", "no"},
    {"vo", "libmpv"},
    {"video-timing-offset", "0"},
    {"sid", "no"},
    {"osd-level", "0"},
    {"keep-open", "yes"},
    {"keep-open-pause", "no"},
    {"pause", "yes"},
};

// Without a sound device the null output keeps time. ALSA is not even tried then: it would complain on the terminal.
const char* soundOutputs() {
    return files::isDirectory("/dev/snd") ? "pulse,alsa,null" : "pulse,null";
}

}  // namespace

// Holds only players whose mpv started, so pollAll can use their handles unchecked.
std::set<MpvPlayer*>& MpvPlayer::players() {
    static std::set<MpvPlayer*> all;
    return all;
}

MpvPlayer::MpvPlayer(bool video, std::function<bool()> isOnline) : _isOnline(std::move(isOnline)), _mpv(mpv_create()) {
    if (_mpv && start(video)) {
        players().insert(this);
    } else {
        logMessage("mpv did not start");
        // The object stays usable with a null handle: orders are dropped, and a load reports
        // Error.
        mpv_terminate_destroy(std::exchange(_mpv, nullptr));
    }
}

MpvPlayer::~MpvPlayer() {
    players().erase(this);
    // The render context must be freed before the mpv handle that it was made from.
    mpv_render_context_free(_renderer);
    mpv_terminate_destroy(_mpv);
}

bool MpvPlayer::start(bool video) {
    // The options are set before mpv_initialize, since some, such as config, have no effect after
    // it.
    for (const auto& [name, value] : kOptions) mpv_set_option_string(_mpv, name, value);
    mpv_set_option_string(_mpv, "ao", soundOutputs());
    mpv_set_option_string(_mpv, "vid", video ? "auto" : "no");
    if (mpv_initialize(_mpv) < 0) return false;
    mpv_render_param software[] = {{MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW)}, {}};
    return !video || mpv_render_context_create(&_renderer, _mpv, software) >= 0;
}

// mpv expects a list that ends in a null pointer. It copies the words before the call returns, so
// callers may pass pointers into temporary strings.
void MpvPlayer::command(std::vector<const char*> words, uint64_t tag) {
    words.push_back(nullptr);
    if (_mpv) mpv_command_async(_mpv, tag, words.data());
}

void MpvPlayer::set(const char* property, const std::string& value) {
    command({"set", property, value.c_str()});
}

void MpvPlayer::load(const std::string& source) {
    _playing = false;
    _file = {.state = State::Requested, .streamed = isWebUrl(source)};
    // A web source needs the network, and any other must be an absolute path. After fail the file
    // is Empty, so late events of the previous source are ignored.
    if (!_mpv || (_file.streamed ? !_isOnline() : !source.starts_with('/'))) return fail();
    mpv_unobserve_property(_mpv, kFactsTag);
    watchProgress(false);
    // Pauses mpv before the load is sent, so the new source opens silent and waits for settle.
    applyPause();
    ++_loadsUnanswered;
    command({"loadfile", source.c_str()}, kLoadTag);
}

void MpvPlayer::play() {
    if (_file.state == State::Empty) return;
    // Only a source that has run to its end starts over. Before Ready, the line below just records
    // the wish, and settle lifts the pause.
    if (_file.ended) seek(0);
    if (!_playing) setPlaying(true, Event::Playing);
}

void MpvPlayer::pause() {
    if (_playing) setPlaying(false, Event::Paused);
}

void MpvPlayer::stop() {
    if (_file.state == State::Empty) return;
    setPlaying(false, Event::Stopped);
    seek(0);
}

void MpvPlayer::seek(double seconds) {
    // An unknown duration is 0, and then only the lower bound holds. With a duration of 60, 75
    // becomes 60 and -5 becomes 0.
    seconds = std::max(0.0, _file.duration > 0 ? std::min(seconds, _file.duration) : seconds);
    const bool beforeStart = _file.state == State::Requested || _file.state == State::Loading;
    // Before the start, a seek to the present position changes nothing: a seek to 0 right after
    // load is dropped.
    if (_file.state == State::Empty || (beforeStart && seconds == _file.position)) return;
    // The position moves at once, so the getter gives the target while mpv is still on its way. If
    // the file is not Ready, the target waits for settle, and a newer one replaces it.
    _file.nextSeek = _file.position = seconds;
    _file.ended = false;
    if (_file.state == State::Ready) sendSeek();
}

void MpvPlayer::sendSeek() {
    _file.state = State::Seeking;
    // Otherwise a time-pos from before the seek would overwrite the target position. The caller
    // must have set nextSeek, which the next line empties.
    watchProgress(false);
    const std::string target = formatText("%.3f", *std::exchange(_file.nextSeek, std::nullopt));
    command({"seek", target.c_str(), "absolute+exact"}, kSeekTag);
}

void MpvPlayer::setSpeed(double speed) {
    set("speed", formatText("%.3f", std::clamp(speed, kSlowest, kFastest)));
}

void MpvPlayer::setLoop(bool loop) {
    set("loop-file", loop ? "inf" : "no");
}

double MpvPlayer::buffered() const {
    // A local file counts as wholly buffered. For a stream of 60 seconds, cached until 12 and
    // played to 15, the answer is 15.
    return _file.streamed ? std::min(std::max(_file.cachedUntil, _file.position), _file.duration) : _file.duration;
}

void MpvPlayer::setPlaying(bool playing, Event event) {
    _playing = playing;
    applyPause();
    // The event goes out last, so a handler that asks the player finds the new state.
    if (onEvent) onEvent(event);
}

// Held while loading and seeking, so that nothing is heard from the wrong place.
void MpvPlayer::applyPause() {
    set("pause", _playing && _file.state == State::Ready ? "no" : "yes");
}

void MpvPlayer::fail() {
    // The Empty state makes handle ignore whatever else mpv says of this source.
    _file = {};
    setPlaying(false, Event::Error);
}

// Watching anew reports the present values once, and none from before.
void MpvPlayer::watchProgress(bool watch) {
    mpv_unobserve_property(_mpv, kProgressTag);
    if (!watch) return;
    mpv_observe_property(_mpv, kProgressTag, "time-pos", MPV_FORMAT_DOUBLE);
    mpv_observe_property(_mpv, kProgressTag, "eof-reached", MPV_FORMAT_FLAG);
}

bool MpvPlayer::pollAll() {
    bool busy = false;
    for (MpvPlayer* player : players()) {
        // A timeout of 0 makes mpv answer at once, with MPV_EVENT_NONE when its queue is empty.
        // Handling an event may call onEvent, which must not destroy the player in the middle of
        // this loop.
        for (const mpv_event* event; (event = mpv_wait_event(player->_mpv, 0))->event_id != MPV_EVENT_NONE;) {
            player->handle(*event);
        }
        // A paused player that is Ready is not busy, so the event loop may rest.
        busy |= player->_playing || (player->_file.state != State::Empty && player->_file.state != State::Ready);
    }
    return busy;
}

void MpvPlayer::handle(const mpv_event& event) {
    const bool isReply = event.event_id == MPV_EVENT_COMMAND_REPLY;
    if (isReply && event.reply_userdata == kLoadTag) --_loadsUnanswered;
    // After two quick loads the count is 2. The first reply leaves 1, and events are still dropped
    // until the second brings it to 0.
    if (_loadsUnanswered > 0 || _file.state == State::Empty) return;

    if (_file.state == State::Requested) {
        // The end event of the source just replaced may still arrive here, and must not count as a
        // failure of the new one.
        if (event.event_id != MPV_EVENT_START_FILE) return;
        _file.state = State::Loading;
        for (const char* fact : {"duration", "demuxer-cache-time", "dwidth", "dheight"}) {
            mpv_observe_property(_mpv, kFactsTag, fact, MPV_FORMAT_DOUBLE);
        }
    } else if (event.event_id == MPV_EVENT_PROPERTY_CHANGE) {
        take(*static_cast<const mpv_event_property*>(event.data));
    } else if (event.event_id == MPV_EVENT_END_FILE) {
        // A source that plays is kept open at its end, so this one does not.
        fail();
    } else if (event.event_id == MPV_EVENT_PLAYBACK_RESTART ||
               (isReply && event.reply_userdata == kSeekTag && event.error < 0)) {
        // mpv sends a restart once playback is ready after a load or a seek. A refused seek brings
        // none, so its error reply settles the file instead.
        settle();
    }
}

void MpvPlayer::settle() {
    // A waiting seek goes out before the file becomes Ready, so playback does not begin from a
    // place already given up.
    if (_file.nextSeek) return sendSeek();
    _file.state = State::Ready;
    watchProgress(true);
    applyPause();
}

void MpvPlayer::finish() {
    watchProgress(false);
    // To mpv, a stream that breaks off has ended too.
    const bool whole = buffered() + kEndSlackSeconds >= _file.duration;
    // With a duration of 60, a stream buffered to 59.2 is within the second of slack and
    // completes, while one cut at 30 is an error. The last reported position may fall short of the
    // end, so it is raised to the duration.
    if (whole) _file.position = std::max(_file.position, _file.duration);
    setPlaying(false, whole ? Event::Completed : Event::Error);
}

// A property that has no value comes with MPV_FORMAT_NONE and matches neither branch, so the last
// known value stays.
void MpvPlayer::take(const mpv_event_property& property) {
    if (property.format == MPV_FORMAT_FLAG) {
        // Noted even when paused, so that the next play starts from the beginning.
        _file.ended = *static_cast<const int*>(property.data) != 0;
        if (_file.ended && _playing) finish();
    } else if (property.format == MPV_FORMAT_DOUBLE) {
        const std::string_view name = property.name;
        const double value = std::max(0.0, *static_cast<const double*>(property.data));
        if (name == "time-pos") _file.position = value;
        if (name == "duration") _file.duration = value;
        if (name == "demuxer-cache-time") _file.cachedUntil = value;
        if (name == "dwidth") _file.size.width = static_cast<float>(value);
        if (name == "dheight") _file.size.height = static_cast<float>(value);
    }
}

// True means that the texture received new pixels. It must already have storage of at least this
// size, as glTexSubImage2D only overwrites.
bool MpvPlayer::drawFrame(unsigned texture, int width, int height) {
    if (!_renderer) return false;
    const bool hasNews = mpv_render_context_update(_renderer) & MPV_RENDER_UPDATE_FRAME;
    // A different texture has to be filled even when mpv has no new frame, and the exchange
    // remembers it for the next call.
    if (std::exchange(_lastTexture, texture) == texture && !hasNews) return false;

    int size[] = {width, height};
    size_t stride = width * kBytesPerPixel;
    // Zero tells mpv to render now instead of blocking until the frame is due, which would stall
    // the UI thread.
    int waits = 0;
    _pixels.resize(stride * height);
    mpv_render_param target[] = {{MPV_RENDER_PARAM_SW_SIZE, size},
                                 {MPV_RENDER_PARAM_SW_FORMAT, const_cast<char*>("rgb0")},
                                 {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                 {MPV_RENDER_PARAM_SW_POINTER, _pixels.data()},
                                 {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &waits},
                                 {}};
    if (mpv_render_context_render(_renderer, target) < 0) return false;
    // mpv leaves the fourth byte undefined.
    uint8_t* const bytes = _pixels.data();
    // Writes bytes 3, 7, 11 and so on, which OpenGL reads as alpha, to make each pixel opaque.
    for (size_t i = kBytesPerPixel - 1, end = _pixels.size(); i < end; i += kBytesPerPixel) bytes[i] = UINT8_MAX;

    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
    // Puts back the texture that was bound before, so the engine's drawing goes on with the
    // binding it left.
    glBindTexture(GL_TEXTURE_2D, bound);
    return true;
}

}  // namespace zorvic
