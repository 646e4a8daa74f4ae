/*
 * Makes the small pictures that stand for options, shared by the sheet's cells and the popup's
 * rows.
 */
#include "ui/widgets/filters/option_marks.h"

#include "base/text/convert.h"
#include "base/text/letters.h"
#include "ui/toolkit.h"
#include "ui/widgets/factory/content_blocks.h"

namespace zorvic::FilterOptions {

Node* createDifficultyMark(int difficulty, Color hardColor) {
    return CustomWidgets::createDifficultLayout(difficulty, static_cast<int>(dp(25)), static_cast<int>(dp(10)),
                                                hardColor);
}

Node* createIconMark(const std::string& icon, float scale, float photoSide) {
    if (icon.empty()) return nullptr;
    // Digits alone are a user's id: "42" gives the avatar of user 42, sized by photoSide, with
    // scale unused. Anything else is loaded as a picture.
    if (ZorvicStringUtils::isOnlyDigits(icon)) {
        return CustomWidgets::createUserAvatar(ZorvicStringUtils::leadingInt(icon), {photoSide, photoSide});
    }
    Sprite* sprite = Sprite::create(icon);
    if (sprite) sprite->setScale(scale / kIconDensity);
    return sprite;
}

}  // namespace zorvic::FilterOptions
