/*
 * Shows speakers as a scrolling row of random faces and plays the one that is tapped or chosen by
 * index. playSpeaker is the single way in for both: it settles the current index, redraws each
 * button, starts the URL kept as the button's name and scrolls if needed. The current face is
 * opaque and raised to make room for its accent mark.
 */
#include "features/dictionary/speakers/speakers_list.h"

#include "core/media/audio_player.h"
#include "features/dictionary/speakers/speaker_parts.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr float kGap = 30;
constexpr float kFaceShare = 0.4f;
constexpr float kMarkShare = 0.2f;
constexpr Vec2 kMarkTop{0.5, 0.3};
constexpr Vec2 kRaisedFaceBottom{0.5, 0.45};
constexpr int kIdleOpacity = 128;
constexpr char kFaceName[] = "icon";
constexpr char kMarkName[] = "accent";

void showFace(Widget* button, bool isCurrent) {
    Node* face = button->getChildByName(kFaceName);
    const Size size = button->getContentSize();
    // The face's centre goes to 0.45 + 0.5 of the button's height. In a button 100 high that is
    // 95, so the face's bottom is at 45 and the mark, whose top is at 30, hangs clear below it.
    face->setPosition(isCurrent ? size.at(kRaisedFaceBottom) + Vec2{0, size.height / 2} : size.center());
    face->setOpacity(isCurrent ? 255 : kIdleOpacity);
    if (Node* mark = button->getChildByName(kMarkName)) mark->setVisible(isCurrent);
}

}  // namespace

SpeakersList* SpeakersList::create(Size size, const std::vector<Speaker>& speakers) {
    return createInitialized<SpeakersList>(size, speakers);
}

bool SpeakersList::init(Size size, const std::vector<Speaker>& speakers) {
    setDirection(Direction::Horizontal);
    setContentSize(size);
    // Runs to the right as faces are added and ends one gap past the last, which makes it the
    // inner width too.
    float x = plainDp(kGap);
    for (const Speaker& speaker : speakers) {
        const int index = static_cast<int>(_buttons.size());
        Sprite* face = named(kFaceName, SpeakerParts::createRandomFace(kFaceShare * size.height));
        Widget* button = SpeakerParts::addFaceButton(this, face->getScaledSize(), x, index, speaker.url);
        button->onTap([this, index] { playSpeaker(index); });
        pin(button, face);
        if (Sprite* mark = SpeakerParts::createAccentMark(convertAccent(speaker.accent), kMarkShare * size.height)) {
            place(button, named(kMarkName, mark), Anchor::Top, button->getContentSize().at(kMarkTop));
        }
        // Must follow the naming of face and mark, which showFace looks up by name. Until
        // something is played no face is current.
        showFace(button, false);
        _buttons.push_back(button);
        x = rightOf(button) + plainDp(kGap);
    }
    setInnerContainerSize({x, size.height});
    return true;
}

SpeakersList::~SpeakersList() {
    // The player is tied to this list as its owner, so playback is given up with it.
    AudioPlayer::releaseOwnedBy(this);
}

void SpeakersList::playSpeaker(int index) {
    // With at least one button, index 0 is there to fall back on.
    if (_buttons.empty()) return;
    // With three speakers, -1 and 3 both play the first.
    _current = index >= 0 && index < std::ssize(_buttons) ? index : 0;
    for (Widget* button : _buttons) showFace(button, button->getTag() == _current);
    AudioPlayer::createExclusive(this).playURL(_buttons[_current]->getName(), true);
    SpeakerParts::keepInView(this, _buttons[_current]);
}

}  // namespace zorvic
