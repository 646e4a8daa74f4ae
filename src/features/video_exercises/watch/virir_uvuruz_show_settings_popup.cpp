/*
 * Edits a working copy of the watch settings and reports it through `_onChange` after every
 * control change. A second copy, `_saved`, holds what `close` reports last: the settings at
 * opening, or the working copy once the save button has been pressed. The content is built from
 * the working copy, so it can be rebuilt when the device turns without losing unsaved changes.
 */
#include "features/video_exercises/watch/virir_uvuruz_show_settings_popup.h"

#include "core/platform/device_orientation_helper.h"
#include "core/screen/screen_scale.h"
#include "ui/navigation/sheets/setting_controls.h"
#include "ui/toolkit.h"
#include "ui/widgets/player/playback_slider.h"

namespace zorvic {
namespace {

struct Speed {
    float value;
    const char* caption;
};
// `markChosenSpeed` pairs these with the buttons by index and compares the values exactly, so a
// speed from outside this table leaves no button marked.
constexpr Speed kSpeeds[] = {{0.3f, "0.3x"}, {0.5f, "0.5x"}, {0.75f, "0.75x"}, {1, "1.0x"}, {2, "2.0x"}};
constexpr float kSmallestSubtitles = 1;

// A phone on its side shows the save button only if the rows close up.
float rowGap() {
    // Read while the content is being built, so a turn of the device takes effect only through a
    // rebuild.
    return DeviceOrientationHelper::isLandscapeNow() && !ScreenSizeManager::isTablet() ? indent() : indent(2);
}

Label* heading(const std::string& text, float width) {
    return wrapped(regularLabel(text, QVFontSize::getS()), width);
}

}  // namespace

VirirUvuruzShowSettingsPopup* VirirUvuruzShowSettingsPopup::create(const WatchSettings& settings, bool hideTranslation,
                                                                   OnChange onChange) {
    return createInitialized<VirirUvuruzShowSettingsPopup>(settings, hideTranslation, std::move(onChange));
}

bool VirirUvuruzShowSettingsPopup::init(const WatchSettings& settings, bool hideTranslation, OnChange onChange) {
    // Equal at first, so closing without a change reports the settings that were passed in.
    _settings = _saved = settings;
    _hideTranslation = hideTranslation;
    _onChange = std::move(onChange);
    // Comes last, because `initUI` needs the fields set above.
    return init();
}

std::string VirirUvuruzShowSettingsPopup::getTitle() const {
    return tr("vp_show_settings_popup_title");
}

void VirirUvuruzShowSettingsPopup::initUI() {
    const float width = getPopupWidth() - 2 * titleIndent;
    Node* separator = ColorLayer::create(QVColor::getPaleBlue(), {getPopupWidth(), 1});
    // The empty spacer at the top yields one row gap above the first heading. The last spacer and
    // the gap before it add up to titleIndent.
    setContent(column(getPopupWidth(),
                      {spacer(0), heading(tr("vp_subs_size_setting"), width), createSizeSlider(width), separator,
                       heading(tr("vp_play_speed_setting"), width), createSpeedButtons(width),
                       createLineSwitches(width), createSaveButton(width), spacer(titleIndent - rowGap())},
                      rowGap()));
}

void VirirUvuruzShowSettingsPopup::updateOrientation() {
    // The row gap and the popup's width may differ after the turn, so the whole content is made
    // again before the base class adapts the popup.
    initUI();
    ZorvicEnglishBaseBottomPopup::updateOrientation();
}

Node* VirirUvuruzShowSettingsPopup::createSizeSlider(float width) {
    Label* smallest = regularLabel("1x", QVFontSize::getS(), QVColor::getSteel());
    Label* largest = regularLabel("2x", QVFontSize::getS(), QVColor::getSteel());
    // Its width is what the two captions and the two gaps of the row leave free.
    PlaybackSlider* slider = named("subtitle_size", PlaybackSlider::create(dp(8), dp(30)));
    // Higher than it looks, to be easy to hit.
    slider->setContentSize(
        {width - smallest->getWidth() - largest->getWidth() - 2 * titleIndent, smallest->getHeight() + 2 * rowGap()});
    slider->setProgressBallColor(QVColor::getTurtleGreen());
    slider->setProgressLineForegroundColor(QVColor::getTurtleGreen());
    slider->setProgressLineBackgroundColor(QVColor::getPaleBlue());
    // Progress from 0 to 1 stands for sizes from 1 to 2, so 1.5 puts the ball at 0.5. The callback
    // below does the reverse: 0.25 becomes 1.25.
    slider->setProgress(_settings.subtitleSize - kSmallestSubtitles);
    slider->slide_callback = [this](float progress) {
        _settings.subtitleSize = kSmallestSubtitles + progress;
        _onChange(_settings);
    };
    return row({smallest, slider, largest}, titleIndent);
}

Node* VirirUvuruzShowSettingsPopup::createSpeedButtons(float width) {
    // Five buttons and four gaps fill the width exactly. With a width of 320 and gaps of 20, a
    // button is 340 / 5 - 20 = 48, and 5 * 48 + 4 * 20 = 320.
    const Size size{(width + titleIndent) / std::size(kSpeeds) - titleIndent, QVSizes::getDefaultBtnHeight()};
    // After a turn the old buttons belong to the replaced content, and keeping them would also
    // shift the indices against `kSpeeds`.
    _speedButtons.clear();
    for (const Speed& speed : kSpeeds) {
        ColorButton::Option look = ColorButton::filled(speed.caption, QVColor::getPaleGreyThree());
        look.text_config.font_name = QVFontName::getRegularSystem();
        _speedButtons.push_back(ColorButton::createWithOption(size, look));
        _speedButtons.back()->onTap([this, speed] {
            _settings.playSpeed = speed.value;
            _onChange(_settings);
            markChosenSpeed();
        });
    }
    markChosenSpeed();
    return row({_speedButtons.begin(), _speedButtons.end()}, titleIndent);
}

void VirirUvuruzShowSettingsPopup::markChosenSpeed() {
    for (size_t index = 0; index < _speedButtons.size(); ++index) {
        // Exact comparison of floats works here because a tap copies the value straight from the
        // table.
        const bool isChosen = kSpeeds[index].value == _settings.playSpeed;
        _speedButtons[index]->setButtonColor(isChosen ? QVColor::getTurtleGreen() : QVColor::getPaleGreyThree());
        _speedButtons[index]->setTextColor(isChosen ? Color::White : QVColor::getDarkGreyBlue());
    }
}

Node* VirirUvuruzShowSettingsPopup::createLineSwitches(float width) {
    std::vector<SettingControls::VerticalCheckboxParams> lines{{tr("vp_subs_setting"), _settings.englishSubtitles}};
    if (!_hideTranslation) lines.push_back({tr("vp_translate_setting"), _settings.translation});
    const auto change = [this](int line, bool isOn) {
        (line == 0 ? _settings.englishSubtitles : _settings.translation) = isOn;
        _onChange(_settings);
    };
    // On a phone in landscape the row gap equals indent(), so this padding shrinks to 0.
    return padded(SettingControls::createVerticalCheckboxes(width, lines, change, QVFontSize::getS()), 0,
                  rowGap() - indent());
}

Node* VirirUvuruzShowSettingsPopup::createSaveButton(float width) {
    ColorButton* save = ColorButton::createWithOption(
        {width, QVSizes::getDefaultBtnHeight()},
        ColorButton::filled(tr("training_save_settings_caps"), QVColor::getTurtleGreen()));
    save->onTap([this] {
        // Must come before `close`, which would otherwise report the old settings and undo the
        // changes.
        _saved = _settings;
        close();
    });
    return save;
}

void VirirUvuruzShowSettingsPopup::close() {
    // Runs after saving as well, where it merely repeats the settings already in force.
    _onChange(_saved);
    ZorvicEnglishBaseBottomPopup::close();
}

}  // namespace zorvic
