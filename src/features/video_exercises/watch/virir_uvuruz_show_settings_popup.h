#pragma once

#include "features/video_exercises/watch/watch_settings.h"
#include "ui/navigation/popups/zorvic_english_base_bottom_popup.h"

namespace zorvic {

class ColorButton;

// The watch screen's settings. Every change is reported at once, so that the learner sees it over the video, and
// closing without saving reports the old settings again. UI thread.
class VirirUvuruzShowSettingsPopup : public ZorvicEnglishBaseBottomPopup {
public:
    using OnChange = std::function<void(const WatchSettings&)>;

    // `onChange` must be `guarded`.
    static VirirUvuruzShowSettingsPopup* create(const WatchSettings& settings, bool hideTranslation, OnChange onChange);
    using ZorvicEnglishBaseBottomPopup::init;
    bool init(const WatchSettings& settings, bool hideTranslation, OnChange onChange);

    void close() override;
    void updateOrientation() override;

private:
    void initUI() override;
    std::string getTitle() const override;

    Node* createSizeSlider(float width);
    Node* createSpeedButtons(float width);
    Node* createLineSwitches(float width);
    Node* createSaveButton(float width);
    void markChosenSpeed();

    WatchSettings _settings;
    // What `close` puts back.
    WatchSettings _saved;
    bool _hideTranslation = false;
    OnChange _onChange;
    std::vector<ColorButton*> _speedButtons;
};

}  // namespace zorvic
