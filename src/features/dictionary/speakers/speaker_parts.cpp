/*
 * Makes the pictures and buttons that the speaker widgets build on, and scrolls their lists.
 * Picture files are found by names put together from a face number or an accent, and a missing
 * accent picture gives null, so callers must check.
 */
#include "features/dictionary/speakers/speaker_parts.h"

#include "base/random.h"
#include "base/text/letters.h"
#include "engine/storage/paths.h"
#include "ui/toolkit.h"

namespace zorvic::SpeakerParts {
namespace {

constexpr float kScrollSeconds = 0.15f;

Sprite* accentPicture(const std::string& accent, const char* kind, float height) {
    // An accent "UK" with the kind "Filter" gives "ukFilter.png".
    const std::string file = ZorvicStringUtils::toLower(accent) + kind + ".png";
    return Paths::find(file).empty() ? nullptr : picture(file, height);
}

}  // namespace

std::string faceFile(const std::string& number) {
    return "zorvicEnglishWordsFaces/" + number + ".png";
}

Sprite* createFace(int speakerId, float height) {
    // The random number is in range, so the call back into this function goes straight to the
    // picture and does not loop.
    if (speakerId < 1 || speakerId > kFaceCount) return createRandomFace(height);
    return picture(faceFile(std::to_string(speakerId)), height);
}

Sprite* createRandomFace(float height) {
    return createFace(Random::between(1, kFaceCount), height);
}

Sprite* createAccentMark(const std::string& accent, float height) {
    return accentPicture(accent, "Filter", height);
}

Sprite* createRoundFlag(const std::string& accent, float height) {
    return accentPicture(accent, "RoundFlag", height);
}

Widget* addFaceButton(ScrollView* list, Size size, float x, int index, const std::string& url) {
    Widget* button = named(url, CustomWidgets::createAlphaButton(size));
    button->setTag(index);
    // Lets the touch reach the list as well, so that a drag which begins on a face can scroll it.
    button->setSwallowTouches(false);
    // The list must have its size by now, as the button is centred on its height.
    return place(list, button, Anchor::Left, {x, list->getHeight() / 2});
}

void keepInView(ScrollView* list, const Node* button) {
    // World boxes take the present scroll into account. The position below is within the inner
    // container, so it is compared with half the inner width and not with half the visible one.
    if (list->getWorldBox().contains(button->getWorldBox().center())) return;
    if (button->getPositionX() > list->getInnerContainerSize().width / 2) {
        list->scrollToRight(kScrollSeconds, false);
    } else {
        list->scrollToLeft(kScrollSeconds, false);
    }
}

}  // namespace zorvic::SpeakerParts
