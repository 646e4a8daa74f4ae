/*
 * Fills the sheet with one text block per mailing list, and puts a strip with the two levels under
 * the first block. Each block is laid out from the top edge downwards at zero height and gets its
 * real height once its texts are measured. The strip has a fixed height and shares its free width
 * evenly around the levels.
 */
#include "features/feed/mailings/vitamins_info_scene.h"

#include "core/localization/tr.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr Color kTextColor = QVColor::getSlate();
constexpr Color kLineColor{229, 229, 229};
constexpr Color kStripColor{246, 246, 246};
constexpr float kStripHeight = 120;

// As wide as its picture and the longest line of its text.
Layout* createLevel(float maxWidth, const std::string& file, const std::string& name) {
    Sprite* emblem = picture(file, 0.55f * plainDp(kStripHeight));
    const float gap = dp(20);
    Label* label = regularLabel(name, plainDp(25), kTextColor);
    // The text gets what the emblem and the gap leave: with a maxWidth of 270, an emblem 60 wide
    // and a gap of 20, a line may take 190.
    label->setMaxLineWidth(maxWidth - (rightOf(emblem) - leftOf(emblem)) - gap);
    return row({emblem, label}, gap);
}

}  // namespace

std::string VitaminsInfoScene::getTopTitle() const {
    return tr("mailing_lists_about_main_title");
}

void VitaminsInfoScene::showContent() {
    const float width = dp(640);
    addOnScroll(createContent(width, tr("mailing_lists_about_vitamin_title"),
                              tr("mailing_lists_about_vitamin_subtitle1"), tr("mailing_lists_about_vitamin_subtitle2"),
                              "vit_photo.png"));
    addOnScroll(createContentAbout(width));

    Layout* brimsa =
        createContent(width, tr("mailing_lists_about_brimsa_title"), tr("mailing_lists_about_brimsa_subtitle1"),
                      tr("mailing_lists_about_brimsa_subtitle2"), "brimsa_photo.png");
    CustomWidgets::addBottomLine(brimsa, kLineColor);
    addOnScroll(brimsa);
    addOnScroll(createContent(width, tr("mailing_lists_about_tovrek_title"), tr("mailing_lists_about_tovrek_subtitle1"),
                              tr("mailing_lists_about_tovrek_subtitle2"), "tovrek_photo.png"));
}

// The block starts with no height, so everything hangs below its top edge at negative offsets,
// each piece placed from the bottom of the one before. The order of the steps matters, because a
// text's height is known only after it has been wrapped.
Layout* VitaminsInfoScene::createContent(float width, const std::string& title, const std::string& subtitle1,
                                         const std::string& subtitle2, const std::string& photo) {
    const float margin = plainDp(40);
    const float gap = plainDp(20);
    Layout* block = Layout::create({width, 0});

    Label* heading = boldLabel(title, plainDp(40), kTextColor);
    // The heading is shrunk to the width between the margins, while the texts below it are
    // wrapped.
    shrinkToWidth(heading, width - 2 * margin);
    place(block, heading, Anchor::TopLeft, {margin, -margin});
    Label* summary = wrapped(regularLabel(subtitle1, plainDp(35), kTextColor), width - 2 * margin);
    place(block, summary, Anchor::TopLeft, {margin, bottomOf(heading) - gap});

    Sprite* author =
        place(block, pictureOfWidth(photo, plainDp(120)), Anchor::TopLeft, {margin, bottomOf(summary) - gap});
    // The text begins one margin right of the photo and ends one margin before the block's edge.
    // In a block 640 wide with margins of 40 and a photo of 120, it starts at 200 and is 400 wide.
    const float textLeft = rightOf(author) + margin;
    Label* aboutAuthor = wrapped(regularLabel(subtitle2, plainDp(30), kTextColor), width - textLeft - margin);
    place(block, aboutAuthor, Anchor::TopLeft, {textLeft, topOf(author)});

    // Either the photo or the text beside it may reach lower, and the lower one decides. With
    // bottoms at -300 and -340 and a padding of 30, the height is 30 + 340 = 370.
    liftIntoHeight(block, plainDp(30) - std::min(bottomOf(author), bottomOf(aboutAuthor)));
    return block;
}

Layout* VitaminsInfoScene::createContentAbout(float width) {
    Layout* strip = Layout::create({width, plainDp(kStripHeight)});
    strip->setBackgroundColor(kStripColor);
    CustomWidgets::addBottomLine(strip, kLineColor);

    // Keeps both levels within the strip with room to spare: at a width of 640 and a deduction of
    // 48, each may take 272.
    const float maxWidth = width / 2 - plainDp(48);
    Layout* beginner = createLevel(maxWidth, "vit_beginner.png", tr("mailing_lists_about_vitamin_beginner"));
    Layout* advanced = createLevel(maxWidth, "vit_advanced.png", tr("mailing_lists_about_vitamin_advanced"));
    // One gap goes to the left, one between the levels and one to the right. Two levels of 272 in
    // 640 leave 96, so each gap is 32.
    const float gap = (width - beginner->getWidth() - advanced->getWidth()) / 3;
    pin(strip, beginner, Anchor::Left, {gap, 0});
    pin(strip, advanced, Anchor::Right, {-gap, 0});
    return strip;
}

}  // namespace zorvic
