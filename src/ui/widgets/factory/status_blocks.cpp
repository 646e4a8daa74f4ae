/*
 * Builds blocks of text and pictures that tell the user about a state or head a section. The two
 * panels of fixed size are laid out from their centre, each item placed against the edge of the
 * one before, so a text that wraps pushes its neighbours along. The section header works the other
 * way round and takes its height from its texts. Callbacks are moved into the tap handlers and run
 * from there.
 */
#include "ui/widgets/factory/status_blocks.h"

#include "core/api/api_request.h"
#include "engine/platform/device.h"
#include "ui/toolkit.h"

namespace zorvic::CustomWidgets {
namespace {

// Centred, and wrapped only where it would not fit.
Label* centredWithin(Label* label, float width) {
    label->setAlignment(TextAlign::Center);
    label->setMaxLineWidth(width);
    return label;
}

// Russian has its own page, and every other language gets the English one.
std::string termsOfUseUrl() {
    return BaseUrlHelper::getBaseUrl() + "/termsofuse-privacy?lang=" + (currentLanguage() == "ru" ? "ru" : "en");
}

}  // namespace

Layout* createNoConnectionLayout(Size size, std::function<void()> onRetry, const std::string& title,
                                 const std::string& subtitle, Color titleColor, Color subtitleColor, Color iconColor,
                                 bool removeOnRetry) {
    Layout* panel = Layout::create(size);
    const Vec2 centre = size.center();
    const float textWidth = size.width - indent(4);
    // The subtitle is placed first although it is the lower text: it stands on the panel's centre
    // and the title rests on its top edge, so a subtitle of two lines lifts the title.
    Label* below = centredWithin(regularLabel(subtitle, plainDp(35), subtitleColor), textWidth);
    place(panel, below, Anchor::Bottom, centre);
    Label* above = centredWithin(boldLabel(title, plainDp(40), titleColor), textWidth);
    place(panel, above, Anchor::Bottom, {centre.x, topOf(below) + plainDp(20)});

    Layout* retry =
        place(panel, named("retry", Layout::create(dp(110, 92))), Anchor::Top, {centre.x, centre.y - plainDp(30)});
    pin(retry, pictureOfWidth("reconnect.png", retry->getWidth(), iconColor));
    // The callback comes before the removal because taking the panel away may destroy it, and this
    // closure with it. Nothing may touch the panel after that.
    retry->onTap(guarded(panel, [panel, onRetry = std::move(onRetry), removeOnRetry] {
        callIfSet(onRetry);
        if (removeOnRetry) panel->removeFromParent();
    }));
    return panel;
}

Layout* createNoConnectionLayout(Size size, std::function<void()> onRetry, Color color) {
    return createNoConnectionLayout(size, std::move(onRetry), tr("no_connection_title"), tr("no_connection_subtitle"),
                                    color, color, color, true);
}

Layout* createState(float height, float maxIconHeight, const std::string& icon, const std::string& title,
                    const std::string& text, const std::string& buttonCaption, Color buttonColor,
                    std::function<void()> onButton) {
    Layout* panel = Layout::create({visibleWidth(), height});
    const Vec2 centre = panel->getContentSize().center();
    // The picture stands on the centre line and fits in the upper half with a margin of indent(2).
    // If that leaves 380 and `maxIconHeight` is 300, it is 300 high.
    place(panel, picture(icon, std::min(height / 2 - indent(2), maxIconHeight)), Anchor::Bottom, centre);

    const float textWidth = 0.8f * panel->getWidth();
    Label* heading = wrapped(boldLabel(title, QVFontSize::getM()), textWidth, TextAlign::Center);
    // From here down each item hangs from the bottom of the one above, so a long title or text
    // moves the button down. The panel's height does not grow with them.
    place(panel, heading, Anchor::Top, {centre.x, centre.y - indent(3)});
    Label* body = wrapped(regularLabel(text, QVFontSize::getM(), QVColor::getSteel()), textWidth, TextAlign::Center);
    place(panel, body, Anchor::Top, {centre.x, bottomOf(heading) - indent(2)});

    ColorButton::Option look = ColorButton::filled(buttonCaption, buttonColor);
    // The ready-made look brings its own font, so these two must be set after filled() and before
    // the button is created.
    look.text_config.font_name = QVFontName::getRegularSystem();
    look.text_config.font_size = QVFontSize::getXS();
    ColorButton* button = ColorButton::createWithOption({dp(440), QVSizes::getDefaultBtnHeight()}, look);
    place(panel, button, Anchor::Top, {centre.x, bottomOf(body) - indent(6)})->onTap(std::move(onButton));
    return panel;
}

ColorLayer* createBlockTop(float width, const std::string& title, const std::string& text, Color background,
                           TextAlign align) {
    const float textWidth = width - indent(4);
    // An empty string makes no label, and a null takes its place in the stack below.
    Label* heading = title.empty() ? nullptr : wrapped(boldLabel(title, QVFontSize::getL()), textWidth, align);
    Label* body =
        text.empty() ? nullptr : wrapped(regularLabel(text, QVFontSize::getM(), QVColor::getSteel()), textWidth, align);

    // Starts with no height, since that is known only when the texts have been wrapped and
    // stacked. The line at the bottom is added after the height is set.
    ColorLayer* block = ColorLayer::create(background, {width, 0});
    liftIntoHeight(block, stackDown(block, {spacer(dp(50)), heading, body, spacer(dp(30))}));
    addBottomLine(block, QVColor::getPaleBlue());
    return block;
}

Layout* createSubsDescription(float width, float fontSize, Color color, std::function<void()> onOpen) {
    // The text ends in its language's own full stop, which is not always a point.
    Label* notice = makeLabel(tr("please_read_terms_and_policy"), QVFontName::getRegularTTF(), fontSize, color);
    Layout* block = padded(wrapped(notice, width, TextAlign::Center), 0, 0);
    // The address is put together at the tap, not when the block is built, so it follows the
    // language in use at that moment.
    block->onTap([onOpen = std::move(onOpen)] {
        callIfSet(onOpen);
        Device::openURL(termsOfUseUrl());
    });
    return block;
}

}  // namespace zorvic::CustomWidgets
