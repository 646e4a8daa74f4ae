/*
 * Fills a scrolling sheet with a line of advice and one chart card per activity, each inside a
 * tappable holder. A card's switch changes its period, which the card's callbacks record in a set
 * shared by the file; other taps open the activity's catalogue and close the sheet. When the sheet
 * is built again, that set decides which period each card starts with.
 */
#include "account/goals/profile_charts_scene.h"

#include "account/goals/goal_node.h"
#include "core/localization/tr.h"
#include "ui/navigation/scene_manager.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

constexpr Color kAdviceColor{79, 80, 81};
constexpr Color kCardColor{246, 246, 246};
// A finger that has gone further was scrolling the weeks.
constexpr float kTapSlop = 20;

// The cards that the learner left on their weeks, for the rest of the run.
std::set<GoalType> showingWeeks;

}  // namespace

std::string ProfileChartsScene::getTopTitle() const {
    return tr("profile_tempo");
}

float ProfileChartsScene::getVertIndent() const {
    return dp(20);
}

void ProfileChartsScene::showContent() {
    addOnScroll(
        wrapped(regularLabel(tr("profile_tempo_recommend"), plainDp(35), kAdviceColor), dp(580), TextAlign::Center));
    addOnScroll(createGoalGraph(GoalType::Video, SceneType::VideoCatalogue));
    addOnScroll(createGoalGraph(GoalType::Training, SceneType::TrainingsStart));
    addOnScroll(createGoalGraph(GoalType::Grammar, SceneType::GrammarCatalogue));
    addOnScroll(createGoalGraph(GoalType::Audio, SceneType::AudioExercises));
}

Node* ProfileChartsScene::createGoalGraph(GoalType type, SceneType catalogue) {
    Layout* holder = Layout::create({getWidth() * 0.9375f, dp(350)});
    GoalNode* card = pin(holder, GoalNode::create(type, holder->getContentSize(), kCardColor, plainDp(20)));
    card->firstSelectedCallback = [type] { showingWeeks.erase(type); };
    card->secondSelectedCallback = [type] { showingWeeks.insert(type); };
    // The card shows no chart until this call. It also runs the callback just set, which merely
    // stores the same choice again.
    showingWeeks.contains(type) ? card->setSecondSelected() : card->setFirstSelected();

    holder->setSwallowTouches(false);
    holder->onTap([=, this] {
        const Vec2 end = holder->getTouchEndPosition();
        // Measured in a straight line from start to end: 12 across and 16 down make 20, which
        // still counts as a tap.
        if ((end - holder->getTouchBeganPosition()).length() > dp(kTapSlop)) return;
        if (card->switchRect.contains(card->convertToNodeSpace(end))) return;
        // When the catalogue is already the current scene, closing the sheet is enough.
        if (SceneManager::getCurrScene() != catalogue) SceneManager::loadScene(catalogue);
        close();
    });
    return holder;
}

}  // namespace zorvic
