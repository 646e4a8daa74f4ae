#pragma once

#include "features/video_exercises/practice/work_settings.h"
#include "ui/navigation/popups/zorvic_english_base_bottom_popup.h"

namespace zorvic {

// The work screen's two switches. Each change is reported at once, and stays however the popup is closed. UI thread.
class VirirUvuruzWorkSettingsPopup : public ZorvicEnglishBaseBottomPopup {
public:
    using OnChange = std::function<void(const WorkSettings&)>;

    // `onChange` must be `guarded`.
    static VirirUvuruzWorkSettingsPopup* create(const WorkSettings& settings, OnChange onChange);
    using ZorvicEnglishBaseBottomPopup::init;
    bool init(const WorkSettings& settings, OnChange onChange);

private:
    void initUI() override;
    std::string getTitle() const override;
    Node* createSwitch(const std::string& text, bool WorkSettings::*setting);

    WorkSettings _settings;
    OnChange _onChange;
};

}  // namespace zorvic
