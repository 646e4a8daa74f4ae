/*
 * Slides a picture in from the right edge with a sound, holds it for a while, slides it out and
 * removes it.
 */
#include "core/screen/toasty_helper.h"

#include "base/random.h"
#include "core/app_delegate.h"
#include "core/media/audio_player.h"
#include "core/screen/screen_scale.h"
#include "core/user/zorvic_english_api_manager.h"
#include "engine/actions/actions.h"
#include "engine/render/sprite.h"
#include "engine/scene/stage.h"

namespace zorvic::ToastyHelper {
namespace {

constexpr float kDesignWidth = 200 * 1.2F;
constexpr float kSlideTime = 0.25F;
constexpr float kShowTime = 2.5F;
constexpr int kFirstLuckyDraw = 91;

bool isAdministrator() {
    return currentUser().isAdmin;
}

}  // namespace

void show() {
    Sprite* sprite = isAdministrator() ? Sprite::create("toasty/toasty.png") : nullptr;
    // Users who are not administrators stop here too, before any sound is played.
    if (!sprite) return;
    const float width = ScreenScale::getScaleKofWidth() * kDesignWidth;
    const Vec2 shown{Stage::visibleSize().width, 0};
    const Vec2 hidden{shown.x + width, 0};
    // The anchor is the bottom right corner, so x equal to the screen width puts the picture flush
    // with the edge, and one picture width more puts it just out of sight.
    sprite->setAnchorPoint({1, 0});
    sprite->setScale(width / sprite->getWidth());
    sprite->setPosition(hidden);
    sprite->runAction(act::sequence(
        {act::moveTo(kSlideTime, shown), act::delay(kShowTime), act::moveTo(kSlideTime, hidden), act::removeSelf()}));
    AudioPlayer::createExclusive(nullptr).playFile("toasty/toasty.mp3");
    appDelegate().showPopup(sprite);
}

void showIfLuck() {
    // Draws from 91 to 99 win, which is nine values.
    if (isAdministrator() && Random::below(100) >= kFirstLuckyDraw) show();
}

}  // namespace zorvic::ToastyHelper
