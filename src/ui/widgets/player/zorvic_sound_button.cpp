/*
 * Runs a button that switches between two looks, an icon at rest and moving bars during a sound.
 * Each switch passes through reset, which clears the children, the pending completion and the
 * players, and then play or stop builds the new look. When a player reports its end, completeSoon
 * waits, tells the owner and calls stop. The index of the next sound outlives reset, which is how
 * repeated taps go through the list.
 */
#include "ui/widgets/player/zorvic_sound_button.h"

#include "base/random.h"
#include "core/media/audio_player.h"
#include "engine/storage/paths.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr int kCompletionTag = 1;
constexpr float kIconShare = 0.4f;
constexpr float kLowestBarScale = 0.1f;

// Each bar has a pace of its own.
Action bounceForever() {
    // One way up or down takes from 0.2 to 0.49 seconds.
    const float seconds = 0.2f + Random::below(30) / 100.f;
    return act::repeatForever(act::sequence({act::scaleTo(seconds, 1, 1), act::scaleTo(seconds, 1, kLowestBarScale)}));
}

}  // namespace

ZorvicSoundButton* ZorvicSoundButton::create(float size, std::vector<ZorvicSoundInfo> sounds, Color iconColor,
                                             Color equalizerColor) {
    ZorvicSoundButton* button = autorelease(new ZorvicSoundButton);
    button->_sounds = std::move(sounds);
    button->_iconColor = iconColor;
    button->_equalizerColor = equalizerColor.withAlpha(255);
    button->setContentSize({size, size});
    button->onTap([button] { button->_playing ? button->stop() : button->play(); });
    // Draws the icon for the first time. The size must be set by now, since the icon's height is a
    // share of it.
    button->stop();
    return button;
}

ZorvicSoundButton* ZorvicSoundButton::createUrl(float size, const std::string& url, Color iconColor,
                                                Color equalizerColor) {
    return create(size, {{.url = url}}, iconColor, equalizerColor);
}

ZorvicSoundButton* ZorvicSoundButton::createFile(float size, const std::string& file, Color iconColor,
                                                 Color equalizerColor) {
    return create(size, {{.file = file}}, iconColor, equalizerColor);
}

ZorvicSoundButton::~ZorvicSoundButton() {
    AudioPlayer::releaseOwnedBy(this);
}

void ZorvicSoundButton::play() {
    // Makes a call during playback start over with the next sound.
    reset();
    _playing = true;
    addEqualizer();
    // With no sounds the owner still hears of a completion, and startNextSound is spared an index
    // into an empty list and a remainder by zero.
    _sounds.empty() ? completeSoon() : startNextSound();
}

void ZorvicSoundButton::stop() {
    reset();
    pin(this, picture("sound_white.png", getHeight() * kIconShare, _iconColor));
}

void ZorvicSoundButton::setBackground(Color color, float cornerRadius) {
    // Kept because reset removes the box with the other children and has to make it again.
    _backgroundColor = color;
    _cornerRadius = cornerRadius;
    if (color.a > 0) pin(this, RoundedBox::create(getContentSize(), cornerRadius, color))->setLocalZOrder(-1);
}

void ZorvicSoundButton::reset() {
    _playing = false;
    // Drops a completion that is still waiting, so that a stopped sound does not report its end.
    stopAllActionsByTag(kCompletionTag);
    removeAllChildren();
    setBackground(_backgroundColor, _cornerRadius);
    AudioPlayer::releaseOwnedBy(this);
}

void ZorvicSoundButton::addEqualizer() {
    // The lower limit of 1 also keeps the pitch above zero, without which the loop below would not
    // end.
    const Size barSize{std::max(1.f, std::trunc(dp(7))), std::trunc(getHeight() / 2)};
    const float pitch = barSize.width + std::trunc(dp(3));
    const float bottom = std::trunc(getHeight() / 2 - std::trunc(barSize.height / 2));
    // The bars fill the middle half. With a width of 100, bars of 7 and gaps of 3, they start at
    // 25, 35, 45, 55 and 65.
    for (float x = std::trunc(getWidth() * 0.25f); x < getWidth() * 0.75f; x += pitch) {
        ColorLayer* bar = place(this, ColorLayer::create(_equalizerColor, barSize), Anchor::BottomLeft, {x, bottom});
        // Bars are anchored at the bottom, so they grow upwards from a common base line.
        bar->setScaleY(kLowestBarScale);
        bar->runAction(bounceForever());
    }
}

void ZorvicSoundButton::addSpeakerPicture(const std::string& name) {
    const std::string file = "new_content_scene/" + name + ".png";
    // A sound without a picture, or with one that is not found, plays without it.
    if (name.empty() || Paths::find(file).empty()) return;
    place(this, picture(file, dp(25)), Anchor::Bottom, {getWidth() / 2, getHeight() + indent()});
}

void ZorvicSoundButton::startNextSound() {
    const ZorvicSoundInfo& sound = _sounds[_nextIndex];
    // Moves on before the sound starts, so a sound that is cut short is not repeated. Three sounds
    // go 0, 1, 2, 0.
    _nextIndex = (_nextIndex + 1) % _sounds.size();
    addSpeakerPicture(sound.image_name);

    // Created with this button as its owner, which is how releaseOwnedBy finds the player after
    // the local handle is gone.
    const AudioPlayer player = AudioPlayer::create(this);
    player.setAutoRelease(true);
    player.setPlayEventCallback(guarded(this, [this](AudioPlayer::PlayEvent event) {
        if (event == AudioPlayer::PlayEvent::Finished) completeSoon();
    }));
    if (!sound.url.empty()) {
        player.playURL(sound.url, true);
    } else if (!sound.file.empty()) {
        player.playFile(sound.file);
    }
    // Read once here, so a change of speed during a sound counts from the next one.
    player.setSpeed(speed);
}

// A frame later, when the player has finished with its own event.
void ZorvicSoundButton::completeSoon() {
    const auto complete = [this] {
        // Runs before stop(), so isPlaying() is still true inside the callback.
        if (const auto callback = _play_completed) callback();
        stop();
    };
    runAction(act::call(complete).tagged(kCompletionTag));
}

}  // namespace zorvic
