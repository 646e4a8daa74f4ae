#pragma once

#include "ui/navigation/popups/zorvic_english_base_popup.h"

namespace zorvic {

// The app's small message box: a column of a picture, a title, a text that scrolls when long, and up to two buttons,
// each optional. It can outlive its screen, so its callbacks must be `guarded`. UI thread.
class HintPopup : public ZorvicEnglishBasePopup {
public:
    using Callback = std::function<void()>;

    struct HintParams {
        std::string title;
        std::string text;
        // Runs whatever closes the popup.
        Callback close_callback;
        // Runs on the first button, before the popup closes.
        Callback btn_callback;
        std::string btn_text;
        // The second button only closes.
        std::string close_btn_text;
        // The mascot.
        bool show_picture = false;
        // Closes after a few seconds, or at any touch.
        bool autoclose = false;
    };

    static HintPopup* create(HintParams params);

    static void showHint(HintParams params);
    static void showHint(const std::string& title, const std::string& text, Callback onClose = {},
                         const std::string& buttonText = {}, bool showPicture = false);
    static void showHint(const std::string& title, const std::string& text, const std::string& buttonText,
                         Callback onButton, const std::string& closeButtonText);
    static void showHintWithTitle(const std::string& title) { showHint(title, {}); }
    static void showHintWithSubtitle(const std::string& text) { showHint({}, text); }

    static void showAutocloseHint(const std::string& title, const std::string& text, Callback onClose = {},
                                  const std::string& buttonText = {}, bool showPicture = false);
    static void showAutocloseHintWithTitle(const std::string& title) { showAutocloseHint(title, {}); }
    static void showAutocloseHintWithSubtitle(const std::string& text) { showAutocloseHint({}, text); }

protected:
    void showContent() override;
    void hitInContentRect() override;
    void hitOutContentRect() override;

private:
    Node* createButton(const std::string& text, float width, Callback onTap);
    void layOutColumn(const std::vector<Node*>& nodes, float width);

    HintParams _params;
};

}  // namespace zorvic
