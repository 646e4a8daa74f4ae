#pragma once

#include "core/media/audio_player.h"
#include "engine/widgets/layout.h"
#include "model/learner/word.h"

namespace zorvic {

// Two buttons that play a word's speakers in turn, at normal speed and slowly. While a recording plays, its speaker's
// face stands in the place of the other button. It owns the buttons and one player. UI thread.
class SpeakersPairedButtons : public Layout {
public:
    using Speaker = ZorvicStructs::WordFullInfoNamespace::Speaker;
    using Speakers = std::vector<Speaker>;

    static SpeakersPairedButtons* create(Widget* normalButton, Widget* slowButton, float gap, const Speakers& speakers,
                                         const Speakers& slowSpeakers);
    using Layout::init;
    bool init(Widget* normalButton, Widget* slowButton, float gap, const Speakers& speakers,
              const Speakers& slowSpeakers);

    void play();
    // Without slow recordings, the normal ones at half speed.
    void playSlow();
    // Also steps `index` on, round a list of `count`.
    void playSound(const std::string& url, size_t& index, size_t count, float speed);

    // Named "head".
    static Node* getHeadAndAccent(const Speaker& speaker, Size size);

protected:
    ~SpeakersPairedButtons() override;

private:
    void playNext(const Speakers& speakers, size_t& index, float speed, Widget* coveredButton);
    const AudioPlayer& player();
    void showFace(const Speaker& speaker, Widget* coveredButton);
    void showButtons();

    Speakers _speakers;
    Speakers _slowSpeakers;
    size_t _normalIndex = 0;
    size_t _slowIndex = 0;
    AudioPlayer _player;
    Widget* _normalButton = nullptr;
    Widget* _slowButton = nullptr;
};

}  // namespace zorvic
