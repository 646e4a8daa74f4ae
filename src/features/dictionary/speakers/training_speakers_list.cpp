/*
 * Builds a row of face cards and plays a card's recording while sliding it to the middle. Taps and
 * nextSpeaker go through choose, which ignores them while a slide runs, whereas a direct
 * playSpeaker call cuts the slide short and starts its own. playSpeaker works from what the cards
 * carry: the tag is compared with the index, the name is played as the URL, and the veil is a
 * named child.
 */
#include "features/dictionary/speakers/training_speakers_list.h"

#include "core/media/audio_player.h"
#include "features/dictionary/speakers/speaker_parts.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr float kCardAspect = 0.73f;
constexpr float kFaceShare = 0.84f;
constexpr float kFlagShare = 0.34f;
constexpr int kVeilOpacity = 128;
constexpr char kVeilName[] = "whiteLayer";
constexpr float kSlideSeconds = 0.3f;
constexpr int kSlideTag = 666;

void fillCard(Widget* card, const TrainingSpeakersList::Speaker& speaker) {
    const Size size = card->getContentSize();
    Sprite* face = SpeakerParts::createFace(speaker.id, kFaceShare * size.height);
    fitInside(face, {size.width, kFaceShare * size.height});
    pin(card, face, Anchor::TopLeft);
    if (Sprite* flag = SpeakerParts::createRoundFlag(speaker.accent, kFlagShare * size.height)) {
        pin(card, flag, Anchor::BottomRight);
    }
    // Added last, the veil lies over face and flag and dims both. playSpeaker looks it up by name
    // without a check, so every card must have one.
    Layout* veil = pin(card, named(kVeilName, Layout::create(size)), Anchor::BottomLeft);
    veil->setBackgroundColor(Color::White);
    veil->setOpacity(kVeilOpacity);
}

}  // namespace

TrainingSpeakersList* TrainingSpeakersList::create(Size size, const std::vector<Speaker>& speakers, float cardScale) {
    return createInitialized<TrainingSpeakersList>(size, speakers, cardScale);
}

bool TrainingSpeakersList::init(Size size, const std::vector<Speaker>& speakers, float cardScale) {
    setDirection(Direction::Horizontal);
    setContentSize(size);
    const Size cardSize = Size{kCardAspect, 1} * (size.height * cardScale);
    // This margin at both ends lets the first and the last card reach the middle. In a strip 400
    // wide and 200 high with a scale of 0.5, a card is 73 by 100 and the margin is 163.5.
    const float margin = (size.width - cardSize.width) / 2;
    const float gap = indent(6);
    float x = margin;
    for (const Speaker& speaker : speakers) {
        const int index = static_cast<int>(_cards.size());
        Widget* card = SpeakerParts::addFaceButton(this, cardSize, x, index, speaker.url);
        card->onTap([this, index] { choose(index); });
        fillCard(card, speaker);
        _cards.push_back(card);
        x += cardSize.width + gap;
    }
    setInnerContainerSize({x - gap + margin, size.height});
    return true;
}

TrainingSpeakersList::~TrainingSpeakersList() {
    AudioPlayer::releaseOwnedBy(this);
}

void TrainingSpeakersList::nextSpeaker() {
    // _current starts at -1, so the first call picks card 0, and after the last card it goes back
    // to 0.
    choose(_current + 1 < std::ssize(_cards) ? _current + 1 : 0);
}

void TrainingSpeakersList::choose(int index) {
    if (!getInnerContainer()->hasAction(kSlideTag)) playSpeaker(index);
}

void TrainingSpeakersList::playSpeaker(int index) {
    if (index < 0 || index >= std::ssize(_cards)) return;
    _current = index;
    for (Widget* card : _cards) card->getChildByName(kVeilName)->setOpacity(card->getTag() == index ? 0 : kVeilOpacity);
    AudioPlayer::createExclusive(this).playURL(_cards[index]->getName(), true);

    stopAutoScroll();
    getInnerContainer()->stopActionByTag(kSlideTag);
    // Only the distance from the first card counts, since that one is centred at offset 0. With
    // cards 73 wide and gaps of 6, index 2 gives -158.
    const float x = leftOf(_cards.front()) - leftOf(_cards[index]);
    getInnerContainer()->runAction(act::moveTo(kSlideSeconds, {x, 0}).tagged(kSlideTag));
}

}  // namespace zorvic
