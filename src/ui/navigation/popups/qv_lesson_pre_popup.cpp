#include "ui/navigation/popups/qv_lesson_pre_popup.h"

#include "ui/navigation/scene_manager.h"
#include "ui/toolkit.h"
#include "ui/widgets/basic/circle_percent_node.h"

namespace zorvic {
namespace {

constexpr Color kStartColor{89, 174, 128};
constexpr Color kContinueColor{54, 148, 211};
constexpr float kFontSize = 35;

struct Question {
    std::string title;
    std::string startText;
    std::string continueText;
    SceneType startTarget;
    SceneType continueTarget;
};

Question questionAbout(QVLessonPrePopup::Lesson lesson) {
    if (lesson == QVLessonPrePopup::Lesson::Dialogue) {
        return {tr("dialogue_already_started"), tr("dialogue_select_person"), tr("dialogue_continue"),
                SceneType::DialogueSelect, SceneType::DialogueWork};
    }
    if (lesson == QVLessonPrePopup::Lesson::Grammar) {
        return {tr("grammar_already_started"), tr("vp_gr_start_watch"), tr("vp_gr_continue_work"),
                SceneType::GrammarWatch, SceneType::GrammarWork};
    }
    return {tr("vp_already_started"), tr("vp_gr_start_watch"), tr("vp_gr_continue_work"), SceneType::VideoWatch,
            SceneType::VideoWork};
}

}  // namespace

QVLessonPrePopup* QVLessonPrePopup::create(Lesson lesson, float progress) {
    return createInitialized<QVLessonPrePopup>(lesson, progress);
}

bool QVLessonPrePopup::init(Lesson lesson, float progress) {
    _lesson = lesson;
    _progress = static_cast<int>(progress);
    return ZorvicEnglishBasePopup::init();
}

void QVLessonPrePopup::showContent() {
    const Question question = questionAbout(_lesson);
    setBackgroundContentSize(dp(540, 540));
    addRoundedCorners();
    const Node* cross = addPopUpCloseBtn();

    const Node* start = addChoice(question.startText, kStartColor, indent(2), question.startTarget);
    const Node* resume =
        addChoice(question.continueText, kContinueColor, topOf(start) + indent(), question.continueTarget);

    CirclePercentNode* ring = CirclePercentNode::create({plainDp(150), plainDp(150)});
    ring->setPercent(_progress, Color::Black, true, false);
    pin(background, ring, Anchor::Top, {0, -cross->getHeight()});

    Label* title = regularLabel(question.title, plainDp(kFontSize), Color::Black);
    place(background, wrapped(title, start->getWidth(), TextAlign::Center), Anchor::Center,
          {background->getWidth() / 2, (topOf(resume) + bottomOf(ring)) / 2});
}

Node* QVLessonPrePopup::addChoice(const std::string& text, Color color, float y, SceneType target) {
    ColorButton* button = ColorButton::createWithOption(
        {background->getWidth() - indent(4), dp(85)},
        {.color = color,
         .is_3d = true,
         .corner_radius = plainDp(10),
         .text_config = {text, plainDp(kFontSize), Color::White, QVFontName::getRegularSystem()}});
    button->onTap([this, target] {
        closePopUp();
        SceneManager::pushScene(target);
    });
    return pin(background, button, Anchor::Bottom, {0, y});
}

}  // namespace zorvic
