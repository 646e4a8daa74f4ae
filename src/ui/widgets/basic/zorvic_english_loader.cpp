#include "ui/widgets/basic/zorvic_english_loader.h"

#include "engine/actions/actions.h"
#include "ui/layout/pictures.h"
#include "ui/layout/placing.h"
#include "ui/style/sizes.h"

namespace zorvic {
namespace {

// The sheet is a square of frames, read row by row.
constexpr int kFramesPerSide = 6;
// Design points. The frames are larger, so that they stay sharp on dense screens.
constexpr float kSide = 96;
constexpr float kSecondsPerFrame = 1.f / 30;

std::vector<Rect> framesOf(Size sheet) {
    const Size frame{sheet.width / kFramesPerSide, sheet.height / kFramesPerSide};
    std::vector<Rect> frames;
    for (int index = 0; index < kFramesPerSide * kFramesPerSide; ++index) {
        frames.emplace_back(frame.at({index % kFramesPerSide, index / kFramesPerSide}), frame);
    }
    return frames;
}

}  // namespace

ZorvicEnglishLoader* ZorvicEnglishLoader::create() {
    return createInitialized<ZorvicEnglishLoader>();
}

bool ZorvicEnglishLoader::init() {
    Sprite* sprite = picture("loader/ZorvicLoader.png");
    const std::vector<Rect> frames = framesOf(sprite->getContentSize());
    sprite->setTextureRect(frames.front());
    sprite->runAction(act::repeatForever(sprite->animateFrames(frames, kSecondsPerFrame)));

    fitHeight(sprite, kSide);
    setContentSize({kSide, kSide});
    setAnchorPoint(Anchor::Center);
    setScale(dp(1));
    pin(this, sprite);
    return true;
}

}  // namespace zorvic
