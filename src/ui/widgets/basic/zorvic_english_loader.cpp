#include "ui/widgets/basic/zorvic_english_loader.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "ui/layout/pictures.h"
#include "ui/layout/placing.h"
#include "ui/style/sizes.h"

namespace zorvic {
namespace {

// One picture turned a step at a time, one turn in 36 steps: a sheet of the 36 frames would hold 36 times the pixels.
constexpr int kSteps = 36;
// Design points. The picture is larger, so that it stays sharp on dense screens.
constexpr float kSide = 96;
constexpr float kSecondsPerStep = 1.f / 30;

Action turnInSteps(Sprite* sprite) {
    return act::tween(kSteps * kSecondsPerStep, 0, kSteps, [sprite](float position) {
        sprite->setRotation(std::floor(std::clamp(position, 0.f, kSteps - 1.f)) * 360.f / kSteps);
    });
}

}  // namespace

ZorvicEnglishLoader* ZorvicEnglishLoader::create() {
    return createInitialized<ZorvicEnglishLoader>();
}

bool ZorvicEnglishLoader::init() {
    Sprite* sprite = picture("loader/ZorvicLoader.png");
    // The action ends with the sprite, so the plain pointer never outlives it.
    sprite->runAction(act::repeatForever(turnInSteps(sprite)));

    fitHeight(sprite, kSide);
    setContentSize({kSide, kSide});
    setAnchorPoint(Anchor::Center);
    setScale(dp(1));
    pin(this, sprite);
    return true;
}

}  // namespace zorvic
