#pragma once

#include <optional>

#include "engine/widgets/layout.h"

namespace zorvic {

class ZorvicEnglishBaseScene;

// The main frame: owns the stacked screens and slides them. While one slides, all input is locked, and the back key a
// little longer. A screen that cannot be made leaves the stack as it was. UI thread.
class ScreenStack : public Layout {
public:
    using Screen = ZorvicEnglishBaseScene;
    // Called once the screens that are to go have left the stack, since a screen may ask how deep it will lie.
    using MakeScreen = std::function<Screen*()>;

    // `inputLock` is shown during slides.
    static ScreenStack* create(Node* inputLock);

    // False when nothing was loaded.
    bool load(const MakeScreen& make);
    void push(Screen* screen);
    void replace(const MakeScreen& make);
    // Needs two screens. With a `keep` above 0, no more than that many remain.
    void pop(int keep);

    // Takes a slide that is under way to its end, at once.
    void finishSlide();
    bool isPopping() const { return _slide && _slide->kind == Slide::Kind::Pop; }

    Screen* top() const { return _screens.empty() ? nullptr : _screens.back(); }
    // From the bottom.
    const std::vector<Screen*>& screens() const { return _screens; }

private:
    struct Slide {
        enum class Kind { Push, Replace, Pop };

        Kind kind;
        Ref<Node> leaving;
        Ref<Node> coming;
        // How far both move to the right.
        float distance;
    };

    void add(Screen* screen);
    void slideIn(Screen* screen, Slide::Kind kind, Screen* leaving);
    Screen* takeTop();
    void startSlide(Slide::Kind kind, Screen* leaving);
    void showSlideAt(float share);
    void endSlide();

    std::vector<Screen*> _screens;
    std::optional<Slide> _slide;
    Node* _inputLock = nullptr;
};

}  // namespace zorvic
