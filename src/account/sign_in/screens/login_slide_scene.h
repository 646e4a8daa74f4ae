#pragma once

#include <vector>

#include "account/sign_in/screens/login_base_scene.h"

namespace zorvic {

class ScrollView;
class Sprite;

// The first screen that a guest sees: four slides about the app, over the way to the sign-in choice. UI thread.
class LoginSlideScene : public LoginBaseScene {
private:
    void initUI() override;
    void addScrollView();
    void addLogoAndSlides();
    void addControls();
    void initPageIndex();

    void setActivePageIndex(int page);
    void finishSwipe();
    void startLogin(const std::string& action);

    ScrollView* _scroll_view = nullptr;
    int _current_page = 0;
    std::vector<Sprite*> _page_dots;
};

}  // namespace zorvic
