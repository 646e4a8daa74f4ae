/*
 * Builds the shared pieces from the toolkit's own parts, so that the sign-in screens pass only
 * sizes, captions and colours.
 */
#include "account/sign_in/screens/login_style.h"

namespace zorvic::LoginStyle {

// The layout takes the size the screen has at the call, so size the screen first.
void addBackground(Node* screen, Color color) {
    pin(screen, Layout::create(screen->getContentSize()))->setBackgroundColor(color);
}

ColorButton* createButton(Size size, const std::string& caption, Color face, Color text) {
    ColorButton::Option option = ColorButton::filled(caption, face, text);
    option.text_config.font_name = QVFontName::getRegularSystem();
    option.text_config.font_size = QVFontSize::getM();
    return ColorButton::createWithOption(size, option);
}

Layout* underlined(Label* label) {
    Layout* block = padded(label, 0, 0);
    CustomWidgets::addBottomLine(block, label->getTextColor());
    return block;
}

}  // namespace zorvic::LoginStyle
