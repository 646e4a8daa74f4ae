#pragma once

#include "engine/net/http_client.h"
#include "hosts/common/media_player.h"

namespace zorvic {

// A silent player whose position follows the driver's clock. It really fetches and examines its media, and decodes a
// frame only for a screenshot.
class SteppedPlayer : public MediaPlayer {
public:
    // Fetched media is kept in `scratchFolder`.
    explicit SteppedPlayer(std::string scratchFolder);
    ~SteppedPlayer() override;

    static void advanceAll(double seconds);
    static int playingCount(bool video);
    static void setFramesWanted(bool wanted);

    void load(const std::string& source) override;
    void play() override;
    void pause() override;
    void stop() override;
    void seek(double seconds) override;
    void setSpeed(double speed) override { _speed = speed; }
    void setLoop(bool loop) override { _loops = loop; }

    bool isPlaying() const override { return _wantsToPlay && _media.seconds > 0; }
    double position() const override { return _position; }
    double duration() const override { return _media.seconds; }
    double buffered() const override { return _media.seconds; }
    Size videoSize() const override { return _media.size; }
    bool drawFrame(unsigned texture, int width, int height) override;

private:
    struct Media {
        std::string file;
        double seconds = 0;
        Size size;
    };

    static Media examine(const std::string& file);
    void open(const std::string& file);
    void forgetRequest();
    void advance(double seconds);

    std::string _scratchFolder;
    std::shared_ptr<HttpRequest> _request;
    Media _media;
    double _position = 0;
    double _speed = 1;
    bool _wantsToPlay = false;
    bool _loops = false;
};

}  // namespace zorvic
