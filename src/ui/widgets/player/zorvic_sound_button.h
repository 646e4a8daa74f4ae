#pragma once

#include "engine/widgets/widget.h"

namespace zorvic {

// A square button that plays its sounds in turn, one for each tap, and shows an equalizer meanwhile. It owns its
// players, and rebuilds its children at every start and stop, so an owner's children do not last. UI thread.
class ZorvicSoundButton : public Widget {
public:
    struct ZorvicSoundInfo {
        // Names a picture in "new_content_scene/" that stands above the button while the sound plays.
        std::string image_name;
        std::string url;
        // Played when there is no URL.
        std::string file;
    };

    static ZorvicSoundButton* create(float size, std::vector<ZorvicSoundInfo> sounds, Color iconColor,
                                     Color equalizerColor);
    static ZorvicSoundButton* createUrl(float size, const std::string& url, Color iconColor, Color equalizerColor);
    static ZorvicSoundButton* createFile(float size, const std::string& file, Color iconColor, Color equalizerColor);

    void play();
    void stop();
    bool isPlaying() const { return _playing; }
    void setBackground(Color color, float cornerRadius);
    // Falls silent and shows nothing but the background.
    void reset();

    // A sound has played to its end; not called when it is stopped.
    std::function<void()> _play_completed = [] {};
    float speed = 1;

protected:
    ~ZorvicSoundButton() override;

private:
    void addEqualizer();
    void addSpeakerPicture(const std::string& name);
    void startNextSound();
    void completeSoon();

    std::vector<ZorvicSoundInfo> _sounds;
    size_t _nextIndex = 0;
    Color _iconColor;
    Color _equalizerColor;
    Color _backgroundColor;
    float _cornerRadius = 0;
    bool _playing = false;
};

}  // namespace zorvic
