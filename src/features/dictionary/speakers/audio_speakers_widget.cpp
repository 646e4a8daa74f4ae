/*
 * Plays a word's recordings by speaker, either in turn from one button or by a tap on a face. The
 * faces sit in a horizontal strip, each an invisible button that carries its index as tag and its
 * URL as name, and both paths read the URL back from there before calling play. setActiveSpeaker
 * changes marks and scrolling but starts no sound. The widget owns its playback and gives it up
 * when destroyed.
 */
#include "features/dictionary/speakers/audio_speakers_widget.h"

#include "core/media/audio_player.h"
#include "engine/storage/paths.h"
#include "features/dictionary/speakers/speaker_parts.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr Color kPlayButtonColor{71, 178, 110};
// Of the width.
constexpr float kMarginShare = 0.025f;
// Of the height: the play button's side, and the room of one face.
constexpr float kCellShare = 0.7f;
constexpr float kFaceHeight = 64;
constexpr float kMarkHeight = 28;
// How far a picture stands from the edge, as a share of its height.
constexpr float kInsetShare = 0.25f;
constexpr int kMarkTag = 101;

}  // namespace

AudioSpeakersWidget* AudioSpeakersWidget::create(Size size, std::vector<Speaker> speakers, bool withPlayButton) {
    auto* widget = createInitialized<AudioSpeakersWidget>();
    if (widget) widget->initAudioSpeakers(size, std::move(speakers), withPlayButton);
    return widget;
}

AudioSpeakersWidget::~AudioSpeakersWidget() {
    AudioPlayer::releaseOwnedBy(this);
}

void AudioSpeakersWidget::initAudioSpeakers(Size size, std::vector<Speaker> speakers, bool withPlayButton) {
    // Comes first, since the play button and the faces take their measures from the widget's size.
    setContentSize(size);
    const float margin = kMarginShare * size.width;
    // For a size of 400 by 100 the margin is 10 and the play button spans 10 to 80, so the strip
    // starts at 90 and is 300 wide. Without the button it starts at 10 and is 380 wide.
    const float left = margin + (withPlayButton ? rightOf(addPlayButton()) : 0);
    _strip = Utils::createScrollView(ScrollView::Direction::Horizontal, {size.width - left - margin, size.height});
    _strip->setBounceEnabled(false);
    pin(this, _strip, Anchor::Left, {left, 0});

    // Cut before the inner width is worked out, so the strip has no empty cells at its end: 20
    // speakers leave 14 cells.
    speakers.resize(std::min<size_t>(speakers.size(), SpeakerParts::kFaceCount));
    _strip->setInnerContainerSize({kCellShare * size.height * speakers.size(), size.height});
    for (Speaker& speaker : speakers) addFace(std::move(speaker));
}

Widget* AudioSpeakersWidget::addPlayButton() {
    const float side = kCellShare * getHeight();
    Button* button = CustomWidgets::createButton("whiteBtn.png", "whiteBtn.png", {side, side});
    button->setTag(kPlayButtonTag);
    button->setColor(kPlayButtonColor);
    button->onTap([this] { nextSpeaker(); });
    pin(button, pictureOfWidth("sound.png", side / 2));
    return pin(this, button, Anchor::Left, {kMarginShare * getWidth(), 0});
}

void AudioSpeakersWidget::addFace(Speaker speaker) {
    // The number of faces so far serves as tag, as place in _faces and as column, so a face must
    // be pushed once for each call.
    const int index = static_cast<int>(_faces.size());
    const Size cell{kCellShare * getHeight(), getHeight()};
    Widget* button = SpeakerParts::addFaceButton(_strip, cell, cell.width * index, index, speaker["url"]);
    button->setTouchCallback([this, index](Widget*, TouchEvent event) {
        // The mark moves as soon as the finger goes down; the sound waits for the tap to finish.
        if (event == TouchEvent::Began) setActiveSpeaker(index);
    });
    button->onTap([this, button] { play(button->getName()); });
    _faces.push_back(button);

    // A key that the map lacks reads as an empty string here. A face whose picture is not found
    // falls back to number 1.
    std::string file = SpeakerParts::faceFile(speaker["id"]);
    if (Paths::find(file).empty()) file = SpeakerParts::faceFile("1");
    pin(button, picture(file, plainDp(kFaceHeight)), Anchor::Bottom, {0, kInsetShare * plainDp(kFaceHeight)});
    if (Sprite* mark = SpeakerParts::createAccentMark(speaker["accent"], plainDp(kMarkHeight))) {
        mark->setTag(kMarkTag);
        // The first speaker is marked from the start, which agrees with the first press of the
        // play button.
        mark->setVisible(index == 0);
        pin(button, mark, Anchor::Top, {0, -kInsetShare * plainDp(kMarkHeight)});
    }
}

void AudioSpeakersWidget::setActiveSpeaker(int index) {
    for (Widget* face : _faces) {
        const bool isActive = face->getTag() == index;
        if (Node* mark = face->getChildByTag(kMarkTag)) mark->setVisible(isActive);
        if (isActive) SpeakerParts::keepInView(_strip, face);
    }
}

void AudioSpeakersWidget::nextSpeaker() {
    if (_faces.empty()) return;
    // Starting from -1, three faces give 0, 1, 2 and then 0 again.
    _current = (_current + 1) % static_cast<int>(_faces.size());
    setActiveSpeaker(_current);
    play(_faces[_current]->getName());
}

void AudioSpeakersWidget::play(const std::string& url) {
    const AudioPlayer player = AudioPlayer::createExclusive(this);
    // A name that is found among the local files is played as a file, and anything else as a URL.
    Paths::find(url).empty() ? player.playURL(url, true) : player.playFile(url);
}

}  // namespace zorvic
