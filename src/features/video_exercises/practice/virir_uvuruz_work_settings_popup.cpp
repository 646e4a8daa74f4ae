/*
 * Shows two switches that edit the popup's own copy of the settings. Each change hands the whole
 * copy to `_onChange`, which is the only way it gets back to the caller.
 */
#include "features/video_exercises/practice/virir_uvuruz_work_settings_popup.h"

#include "ui/navigation/sheets/setting_controls.h"
#include "ui/toolkit.h"

namespace zorvic {

VirirUvuruzWorkSettingsPopup* VirirUvuruzWorkSettingsPopup::create(const WorkSettings& settings, OnChange onChange) {
    return createInitialized<VirirUvuruzWorkSettingsPopup>(settings, std::move(onChange));
}

bool VirirUvuruzWorkSettingsPopup::init(const WorkSettings& settings, OnChange onChange) {
    // Both fields are set before the base's `init`, so that they are ready whenever `initUI` reads
    // them.
    _settings = settings;
    _onChange = std::move(onChange);
    return init();
}

std::string VirirUvuruzWorkSettingsPopup::getTitle() const {
    return tr("vp_work_settings_popup_title");
}

void VirirUvuruzWorkSettingsPopup::initUI() {
    setContent(column(getPopupWidth(), {createSwitch(tr("vp_autonext_setting"), &WorkSettings::autoNext),
                                        createSwitch(tr("vp_skip_same_phrases"), &WorkSettings::skipSamePhrases)}));
}

// The member pointer says which field the switch reads and writes, so one builder serves both.
Node* VirirUvuruzWorkSettingsPopup::createSwitch(const std::string& text, bool WorkSettings::*setting) {
    // The index is ignored, because each list holds a single checkbox.
    const auto change = [this, setting](int, bool isOn) {
        _settings.*setting = isOn;
        _onChange(_settings);
    };
    Layout* line = Layout::create({getPopupWidth() - 2 * titleIndent, QVSizes::getDefaultSettingPanelHeight()});
    pin(line, SettingControls::createVerticalCheckboxes(line->getWidth(), {{text, _settings.*setting}}, change,
                                                        QVFontSize::getS()));
    return line;
}

}  // namespace zorvic
