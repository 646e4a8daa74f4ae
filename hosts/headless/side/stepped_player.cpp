/*
 * Plays media without a real player: a position moves with the driver's frames and events are sent
 * as it changes. load() opens a file or downloads one first, ffprobe supplies duration and size,
 * and advanceAll() moves the players that are playing. ffmpeg decodes a picture only while frames
 * are wanted.
 */
#include "hosts/headless/side/stepped_player.h"

#include <GLES2/gl2.h>

#include "base/files.h"
#include "base/format.h"
#include "base/hash.h"
#include "base/json.h"
#include "hosts/common/subprocess.h"

namespace zorvic {
namespace {

// ffmpeg finds no frame at the very end.
constexpr double kLastFrameMargin = 0.2;

std::vector<SteppedPlayer*> players;
bool framesWanted = false;

// Starting ffprobe would be half of a run's time, so its answers are kept in the build for all runs.
std::string probe(const std::string& file, const std::string& digest) {
    // The name is a digest of the content, so the same media under another path is found again. A
    // failed probe is not kept.
    const std::string kept = ZORVIC_MEDIA_FACTS_DIR "/" + digest;
    if (auto facts = files::read(kept)) return std::move(*facts);
    const auto facts = captureOutput({"ffprobe", "-v", "quiet", "-select_streams", "v", "-show_entries",
                                      "format=duration:stream=width,height", "-of", "json", "file:" + file});
    if (facts) files::write(kept, *facts);
    return facts.value_or("");
}

}  // namespace

SteppedPlayer::SteppedPlayer(std::string scratchFolder) : _scratchFolder(std::move(scratchFolder)) {
    players.push_back(this);
}

SteppedPlayer::~SteppedPlayer() {
    forgetRequest();
    std::erase(players, this);
}

void SteppedPlayer::advanceAll(double seconds) {
    for (SteppedPlayer* player : players) player->advance(seconds);
}

int SteppedPlayer::playingCount(bool video) {
    return std::ranges::count_if(players, [video](const SteppedPlayer* player) {
        return player->isPlaying() && (player->videoSize().width > 0) == video;
    });
}

void SteppedPlayer::setFramesWanted(bool wanted) {
    framesWanted = wanted;
}

void SteppedPlayer::forgetRequest() {
    // The response handler holds `this`; without it a late reply cannot reach a player that was
    // destroyed or loaded anew.
    if (_request) std::exchange(_request, nullptr)->onResponse = nullptr;
}

void SteppedPlayer::load(const std::string& source) {
    forgetRequest();
    _media = {};
    _position = 0;
    _wantsToPlay = false;
    if (source.starts_with('/')) return open(source);

    _request = std::make_shared<HttpRequest>(HttpRequest{.url = source});
    _request->onResponse = [this](const HttpResponse& response) {
        const std::string file = _scratchFolder + md5Hex(response.body);
        // A failed download or write gives open() no file to examine, which ends in the Error
        // event.
        open(response.isOk() && files::write(file, response.body) ? file : "");
    };
    HttpClient::sendImmediate(_request);
}

SteppedPlayer::Media SteppedPlayer::examine(const std::string& file) {
    const auto content = files::read(file);
    if (!content) return {};
    const JsonValue facts = JsonValue::parseOrNull(probe(file, md5Hex(*content)));
    // Only video streams are asked for, so sound has a width of 0, by which playingCount() tells
    // the two apart.
    const Json picture = facts["streams"].at(0);
    return {file, std::atof(facts["format"]["duration"].asString().c_str()),
            Size(picture["width"].asInt(), picture["height"].asInt())};
}

void SteppedPlayer::open(const std::string& file) {
    _media = examine(file);
    if (_media.seconds <= 0) {
        _wantsToPlay = false;
        onEvent(Event::Error);
    } else if (_wantsToPlay) {
        onEvent(Event::Playing);
    }
}

void SteppedPlayer::play() {
    // The wish to play is kept even if nothing is open yet; open() then sends Playing. Playing
    // again from the end starts over at 0.
    if (std::exchange(_wantsToPlay, true) || !isPlaying()) return;
    if (_position >= duration()) _position = 0;
    onEvent(Event::Playing);
}

void SteppedPlayer::pause() {
    // Asked before the wish to play is dropped, so Paused is sent only if something was playing.
    if (isPlaying()) onEvent(Event::Paused);
    _wantsToPlay = false;
}

void SteppedPlayer::stop() {
    _wantsToPlay = false;
    _position = 0;
    onEvent(Event::Stopped);
}

void SteppedPlayer::seek(double seconds) {
    // With a duration of 10, 12 becomes 10 and -1 becomes 0. While the duration is unknown, only
    // the lower limit applies.
    _position = std::max(0.0, duration() > 0 ? std::min(seconds, duration()) : seconds);
}

void SteppedPlayer::advance(double seconds) {
    if (!isPlaying()) return;
    _position += seconds * _speed;
    if (_position < duration()) return;
    // A loop restarts at 0 without an event. Otherwise the state is settled before Completed is
    // sent, so its receiver can call play() at once.
    _position = _loops ? 0 : duration();
    if (_loops) return;
    _wantsToPlay = false;
    onEvent(Event::Completed);
}

bool SteppedPlayer::drawFrame(unsigned texture, int width, int height) {
    if (!framesWanted || videoSize().width <= 0) return false;
    // At the end of 10 seconds the picture is taken at 9.8; a clip shorter than the margin uses 0.
    const double time = std::max(0.0, std::min(_position, duration() - kLastFrameMargin));
    const auto pixels = captureOutput({"ffmpeg", "-v", "quiet", "-ss", formatText("%.3f", time), "-i",
                                       "file:" + _media.file, "-frames:v", "1", "-s",
                                       formatText("%dx%d", width, height), "-f", "rawvideo", "-pix_fmt", "rgba", "-"});
    // A picture cut short would make GL read past the buffer: 640 by 360 needs exactly 921600
    // bytes. The texture must already have storage of at least this size.
    if (!pixels || std::ssize(*pixels) != int64_t{width} * height * 4) return false;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels->data());
    return true;
}

}  // namespace zorvic
