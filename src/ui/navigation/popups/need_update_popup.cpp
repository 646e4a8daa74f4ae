/*
 * Builds the popup that asks for an update, with a title, a message naming the required version
 * and one button. create passes the version to init, which stores it for showContent; the button
 * calls updateApp, which opens the app's page in the store.
 */
#include "ui/navigation/popups/need_update_popup.h"

#include "build_settings.h"
#include "core/api/api_request.h"
#include "engine/platform/device.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr Color kTextColor{79, 80, 81};
constexpr Color kButtonColor{101, 179, 138};

void updateApp() {
    // Any store other than "huawei" gets the market address.
    Device::openURL(ZorvicStringUtils::getStoreParam() == "huawei" ? "appmarket://details?id=" ZORVIC_APP_ID_HUAWEI
                                                                   : "market://details?id=" ZORVIC_APP_ID_GOOGLE);
}

}  // namespace

NeedUpdatePopup* NeedUpdatePopup::create(const std::string& requiredVersion) {
    return createInitialized<NeedUpdatePopup>(requiredVersion);
}

bool NeedUpdatePopup::init(const std::string& requiredVersion) {
    // Stored before the base is initialised, so that showContent finds it even if the base calls
    // it from there.
    _required_version = requiredVersion;
    return ZorvicEnglishBasePopup::init();
}

void NeedUpdatePopup::showContent() {
    setBackgroundContentSize(dp(600, 400));
    addRoundedCorners();
    const float margin = dp(40);
    const float textWidth = background->getWidth() * 0.95f;

    Label* title = boldLabel(tr("need_update_title"), plainDp(40), kTextColor);
    // The title is made smaller to stay on one line, while the message below wraps at the same
    // width.
    shrinkToWidth(title, textWidth);
    pin(background, title, Anchor::Top, {0, -margin});

    Label* message = regularLabel(tr("need_update_subtitle") + " " + _required_version, plainDp(36), kTextColor);
    pin(background, wrapped(message, textWidth, TextAlign::Center));

    ColorButton::Option look = ColorButton::filled(tr("need_update_btn"), kButtonColor);
    look.text_config.font_size = plainDp(30);
    pin(background, ColorButton::createWithOption({plainDp(400), plainDp(85)}, look), Anchor::Bottom, {0, margin})
        ->onTap(updateApp);
}

}  // namespace zorvic
