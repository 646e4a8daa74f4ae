#pragma once

#include "engine/widgets/layout.h"

namespace zorvic {

// A panel in the middle of the dimmed screen; the back key, its cross and a tap outside close it. A derived popup
// stores its parameters, calls this init and fills the panel in showContent; SceneManager::showPopup shows it, and it
// removes itself. It can outlive the screen that opened it, so callbacks given to it must be `guarded`. UI thread.
class ZorvicEnglishBasePopup : public Layout {
public:
    bool init() override;
    virtual void closePopUp();
    // The cross comes here. Closes the popup.
    virtual void back();
    // For the owner to call after a rotation.
    void updateOrientation();

    virtual void setPopupColor(Color color);
    // A plain background with square corners.
    void setBackgroundColorPopup(Color color);
    void setGreyVisible(bool visible);
    Size getBackgroundSize() const;
    Vec2 getBackgroundAnchorPoint() const;
    const Children& getBackgroundChildren() const { return background->getChildren(); }

    // Runs at most once.
    std::function<void()> close_callback = [] {};

protected:
    ~ZorvicEnglishBasePopup() override;

    virtual void showContent() = 0;
    virtual void showBaseContent();
    virtual void popUpAppearance();
    virtual void popUpDisAppearance();
    virtual void hitInContentRect() {}
    virtual void hitOutContentRect();

    virtual void setBackgroundContentSize(Size size);
    virtual void addToBackground(Node* node);
    virtual void setBackgroundPosition(Vec2 position);
    virtual void setBackgroundAnchorPoint(Vec2 anchor);
    // These two go by the panel's size, so set that first. The cross is named "close".
    void addRoundedCorners();
    Widget* addPopUpCloseBtn();
    Widget* addPopUpCloseBtn(float size, Color color, float scale);

    // The panel.
    Layout* background = nullptr;
    Node* greyLayer = nullptr;
    Node* roundedCorners = nullptr;

private:
    void touchEnded();

    Color _popupColor = Color::White;
};

}  // namespace zorvic
