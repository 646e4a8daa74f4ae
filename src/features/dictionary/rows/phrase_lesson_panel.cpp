/*
 * Builds a tappable line with a link icon on the left and, beside it, a translated prefix followed
 * by the lesson's title in another colour.
 */
#include "features/dictionary/rows/phrase_lesson_panel.h"

#include "ui/navigation/registry.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr float kIconRoom = 64;
constexpr float kIconHeight = 28;

}  // namespace

PhraseLessonPanel* PhraseLessonPanel::create(float width, const std::string& lessonId, const std::string& lessonTitle) {
    return createInitialized<PhraseLessonPanel>(width, lessonId, lessonTitle);
}

bool PhraseLessonPanel::init(float width, const std::string& lessonId, const std::string& lessonTitle) {
    const std::string prefix = tr("ap_from_lesson") + " ";
    Label* label = makeLabel(prefix, QVFontName::getRegularTTF(), QVFontSize::getS(), QVColor::getWaterBlue());
    // Measured while the label holds the prefix alone, so that the loop below recolours just those
    // letters and the title stays blue.
    const int prefixLength = label->getStringLength();
    label->setString(prefix + lessonTitle);
    wrapped(label, width - dp(kIconRoom) - indent(2));
    for (int index = 0; index < prefixLength; ++index) label->setLetterColor(index, QVColor::getDarkGreyBlue());

    setContentSize({width, std::max(label->getHeight(), dp(kIconRoom))});
    // The centre is half the icon room, 32 dp, from the left and from the top, so the icon stays
    // up there when a long title makes the panel taller.
    place(this, picture("link_icon.png", dp(kIconHeight), QVColor::getDarkGreyBlue()), Anchor::Center,
          {dp(kIconRoom) / 2, getHeight() - dp(kIconRoom) / 2});
    pin(this, label, Anchor::Right);
    onTap([lessonId] {
        // The opener is a function that may be unset; a tap then does nothing.
        if (registry().openGrammarLesson) registry().openGrammarLesson(lessonId);
    });
    return true;
}

}  // namespace zorvic
