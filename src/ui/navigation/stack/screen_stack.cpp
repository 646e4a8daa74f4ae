#include "ui/navigation/stack/screen_stack.h"

#include "core/media/audio_player.h"
#include "core/platform/back_key_android_helper.h"
#include "engine/actions/actions.h"
#include "ui/navigation/zorvic_english_base_scene.h"
#include "ui/style/sizes.h"

namespace zorvic {
namespace {

constexpr float kSlideSeconds = 0.75f;
constexpr float kBackKeyLockSeconds = kSlideSeconds + 0.5f;
constexpr int kSlideTag = 1;
constexpr int kBackKeyTag = 2;

void prepareToLeave(Node* screen) {
    AudioPlayer::releaseOwnedBy(screen);
    screen->onExitTransitionDidStart();
}

}  // namespace

ScreenStack* ScreenStack::create(Node* inputLock) {
    ScreenStack* stack = createInitialized<ScreenStack>();
    stack->_inputLock = inputLock;
    return stack;
}

bool ScreenStack::load(const MakeScreen& make) {
    finishSlide();
    AudioPlayer::releaseAll();
    // Removed nodes live until the end of the frame, so these can still be put back.
    const std::vector<Screen*> old = std::exchange(_screens, {});
    for (Screen* screen : old) screen->removeFromParent(false);

    Screen* made = make();
    if (!made && _screens.empty()) {
        for (Screen* screen : old) {
            add(screen);
            if (!screen->isVisible()) screen->onExit();
        }
        return false;
    }
    for (Screen* screen : old) screen->cleanup();
    // A screen that sent the learner elsewhere while it was being made is not shown.
    if (!_screens.empty()) return true;

    _inputLock->setVisible(false);
    made->setAndroidBackCallback();
    stopActionByTag(kBackKeyTag);
    BackKeyAndroidHelper::unlockBackKey();
    add(made);
    return true;
}

void ScreenStack::push(Screen* screen) {
    finishSlide();
    Screen* covered = top();
    prepareToLeave(covered);
    slideIn(screen, Slide::Kind::Push, covered);
}

void ScreenStack::replace(const MakeScreen& make) {
    finishSlide();
    Screen* replaced = takeTop();
    prepareToLeave(replaced);
    if (Screen* made = make()) {
        finishSlide();
        slideIn(made, Slide::Kind::Replace, replaced);
    } else {
        _screens.push_back(replaced);
        replaced->onEnterTransitionDidFinish();
    }
}

void ScreenStack::pop(int keep) {
    finishSlide();
    Screen* popped = takeTop();
    prepareToLeave(popped);
    while (keep > 0 && std::ssize(_screens) > keep) takeTop()->removeFromParent();
    startSlide(Slide::Kind::Pop, popped);
    top()->setVisible(true);
    top()->onEnter();
}

void ScreenStack::add(Screen* screen) {
    _screens.push_back(screen);
    addChild(screen);
}

// The slide starts before the screen enters, so that navigation from its enter hook finds one to finish.
void ScreenStack::slideIn(Screen* screen, Slide::Kind kind, Screen* leaving) {
    _screens.push_back(screen);
    startSlide(kind, leaving);
    addChild(screen);
}

ScreenStack::Screen* ScreenStack::takeTop() {
    Screen* screen = _screens.back();
    _screens.pop_back();
    return screen;
}

// The frame runs the slide, and not the screens, so that nothing a screen does to its own actions can stop it halfway.
void ScreenStack::startSlide(Slide::Kind kind, Screen* leaving) {
    _slide = {kind, leaving, top(), kind == Slide::Kind::Pop ? visibleWidth() : -visibleWidth()};
    showSlideAt(0);
    const Action move = act::tween(kSlideSeconds, 0, 1, [this](float share) { showSlideAt(share); });
    runAction(act::sequence({act::easeExponentialOut(move), act::call([this] { endSlide(); })}).tagged(kSlideTag));
    _inputLock->setVisible(true);

    BackKeyAndroidHelper::lockBackKey();
    top()->setAndroidBackCallback();
    stopActionByTag(kBackKeyTag);
    runAction(act::after(kBackKeyLockSeconds, BackKeyAndroidHelper::unlockBackKey).tagged(kBackKeyTag));
}

void ScreenStack::showSlideAt(float share) {
    _slide->leaving->setPositionX(_slide->distance * share);
    _slide->coming->setPositionX(_slide->distance * (share - 1));
}

void ScreenStack::finishSlide() {
    // The hooks that a slide ends with may start another.
    while (_slide) endSlide();
}

void ScreenStack::endSlide() {
    stopActionByTag(kSlideTag);
    showSlideAt(1);
    const Slide slide = *std::exchange(_slide, std::nullopt);
    _inputLock->setVisible(false);
    if (slide.kind == Slide::Kind::Push) {
        slide.leaving->setVisible(false);
        slide.leaving->onExit();
    } else {
        slide.leaving->removeFromParent();
    }
    if (slide.kind == Slide::Kind::Pop) slide.coming->onEnterTransitionDidFinish();
}

}  // namespace zorvic
