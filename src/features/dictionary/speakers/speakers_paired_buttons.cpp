/*
 * Lets two buttons take turns through a word's recordings and shows who is speaking over the
 * button that was not pressed. A tap goes through playNext, which ties the player's events to the
 * speaker just chosen, and then playSound, which moves that button's index on and starts the
 * sound. Started brings the face in, and any other event restores both buttons. The buttons share
 * one player but keep separate indexes.
 */
#include "features/dictionary/speakers/speakers_paired_buttons.h"

#include "features/dictionary/speakers/speaker_parts.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr float kNormalSpeed = 1;
constexpr float kSlowSpeed = 0.5f;
constexpr float kHeadSide = 80;
constexpr float kFaceShare = 0.575f;
constexpr float kMarkShare = 0.3f;
constexpr char kHeadName[] = "head";

}  // namespace

SpeakersPairedButtons* SpeakersPairedButtons::create(Widget* normalButton, Widget* slowButton, float gap,
                                                     const Speakers& speakers, const Speakers& slowSpeakers) {
    return createInitialized<SpeakersPairedButtons>(normalButton, slowButton, gap, speakers, slowSpeakers);
}

bool SpeakersPairedButtons::init(Widget* normalButton, Widget* slowButton, float gap, const Speakers& speakers,
                                 const Speakers& slowSpeakers) {
    _speakers = speakers;
    _slowSpeakers = slowSpeakers;
    const Size normal = normalButton->getScaledSize();
    const Size slow = slowButton->getScaledSize();
    setContentSize({normal.width + gap + slow.width, std::max(normal.height, slow.height)});
    setTouchEnabled(true);
    _normalButton = pin(this, normalButton, Anchor::Left);
    _slowButton = pin(this, slowButton, Anchor::Right);
    _normalButton->onTap([this] { play(); });
    _slowButton->onTap([this] { playSlow(); });
    return true;
}

SpeakersPairedButtons::~SpeakersPairedButtons() {
    _player.release();
}

// Loading a screen releases every player, this one among them.
const AudioPlayer& SpeakersPairedButtons::player() {
    if (!_player) _player = AudioPlayer::create(this);
    return _player;
}

void SpeakersPairedButtons::play() {
    playNext(_speakers, _normalIndex, kNormalSpeed, _slowButton);
}

void SpeakersPairedButtons::playSlow() {
    // Either list is walked with the slow button's own index, so the normal button's turn does not
    // move. Real slow recordings play at normal speed, since they need no further slowing.
    if (_slowSpeakers.empty()) return playNext(_speakers, _slowIndex, kSlowSpeed, _normalButton);
    playNext(_slowSpeakers, _slowIndex, kNormalSpeed, _normalButton);
}

void SpeakersPairedButtons::playNext(const Speakers& speakers, size_t& index, float speed, Widget* coveredButton) {
    if (speakers.empty()) return;
    // The callback below keeps a copy of this speaker, because playSound moves the index on before
    // the events arrive.
    const Speaker& speaker = speakers[index];
    _player.pause();
    player().setPlayEventCallback(guarded(this, [this, speaker, coveredButton](AudioPlayer::PlayEvent event) {
        event == AudioPlayer::PlayEvent::Started ? showFace(speaker, coveredButton) : showButtons();
    }));
    playSound(speaker.url, index, speakers.size(), speed);
}

void SpeakersPairedButtons::playSound(const std::string& url, size_t& index, size_t count, float speed) {
    // With three recordings the index goes 0, 1, 2, 0; with one it stays at 0. It thus stays below
    // the count, which playNext relies on when it reads the list.
    index = index + 1 < count ? index + 1 : 0;
    player().playURL(url, false);
    _player.setSpeed(speed);
}

void SpeakersPairedButtons::showFace(const Speaker& speaker, Widget* coveredButton) {
    coveredButton->setVisible(false);
    // A repeated Started event keeps the face already there instead of stacking a second one.
    if (getChildByName(kHeadName)) return;
    place(this, getHeadAndAccent(speaker, dp(kHeadSide, kHeadSide)), Anchor::Center,
          coveredButton->getBoundingBox().center());
}

void SpeakersPairedButtons::showButtons() {
    removeChildByName(kHeadName);
    _normalButton->setVisible(true);
    _slowButton->setVisible(true);
}

Node* SpeakersPairedButtons::getHeadAndAccent(const Speaker& speaker, Size size) {
    Layout* head = named(kHeadName, Layout::create(size));
    // In a head 80 high the face takes 46 at the bottom and the mark 24 at the top, which leaves
    // 10 between them. When there is no mark the face stands alone.
    pin(head, SpeakerParts::createFace(speaker.id, kFaceShare * size.height), Anchor::Bottom);
    if (Sprite* mark = SpeakerParts::createAccentMark(convertAccent(speaker.accent), kMarkShare * size.height)) {
        pin(head, mark, Anchor::Top);
    }
    return head;
}

}  // namespace zorvic
