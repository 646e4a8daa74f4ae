#pragma once

#include <map>

#include "engine/widgets/scroll_view.h"

namespace zorvic {

// A play button that steps through a word's speakers, and a strip of their faces, which play when tapped. UI thread.
class AudioSpeakersWidget : public Widget {
public:
    // "url" (or a local file), "id" (the number of a face) and "accent".
    using Speaker = std::map<std::string, std::string>;

    static constexpr int kPlayButtonTag = 100;

    static AudioSpeakersWidget* create(Size size, std::vector<Speaker> speakers, bool withPlayButton);
    // Takes no more speakers than there are faces.
    void initAudioSpeakers(Size size, std::vector<Speaker> speakers, bool withPlayButton);

    // Shows that speaker's accent alone, and scrolls to the face.
    void setActiveSpeaker(int index);
    void nextSpeaker();

protected:
    ~AudioSpeakersWidget() override;

private:
    Widget* addPlayButton();
    void addFace(Speaker speaker);
    void play(const std::string& url);

    std::vector<Widget*> _faces;
    int _current = -1;
    ScrollView* _strip = nullptr;
};

}  // namespace zorvic
