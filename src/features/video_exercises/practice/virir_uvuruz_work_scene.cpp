/*
 * Leads the learner through the exercise one phrase at a time. `initContent` picks the starting
 * index, and `showNewPhrase` sets up a fresh `PhraseAssembly`, a button for each piece and the
 * video fragment. Taps arrive in `checkPiece`; the one that solves the phrase leads to
 * `completePhrase`, which reports it and puts up the controls for `goOn`. `_phraseIndex` selects
 * the fragment, the pieces and the reported phrase alike, so a phrase has to be reported before
 * the index moves.
 */
#include "features/video_exercises/practice/virir_uvuruz_work_scene.h"

#include "account/goals/goal_manager.h"
#include "account/plan/new_plan_2021_03_manager.h"
#include "account/plan/personal_plan_api_manager.h"
#include "base/text/letters.h"
#include "core/analytics/analytics_helper.h"
#include "core/screen/screen_scale.h"
#include "core/user/zorvic_english_api_manager.h"
#include "features/video_exercises/data/exercise_material.h"
#include "features/video_exercises/data/virir_uvuruzs_api_manager.h"
#include "features/video_exercises/open_exercise.h"
#include "features/video_exercises/practice/phrase_order.h"
#include "features/video_exercises/practice/phrase_result_block.h"
#include "features/video_exercises/practice/virir_uvuruz_work_settings_popup.h"
#include "features/video_exercises/practice/work_area.h"
#include "ui/task/icon_button.h"
#include "ui/toolkit.h"
#include "ui/widgets/factory/exercise_controls.h"
#include "ui/widgets/games/zorvic_text_button.h"

namespace zorvic {
namespace {

constexpr auto kProduct = AnalyticsHelper::ExponeaProductType::VideoExercises;
constexpr float kAutoNextDelay = 3;
constexpr int kAutoNextTag = 25113;
constexpr int kSkipButtonZOrder = 10;

void sendFinishEvents() {
    AnalyticsHelper::sendExponeaExperimentNamedPlanTodayAndTomorrowTaskFinished(kProduct);
    NewPlan2021_03Manager::getInstance()->sendSecondEvent();
}

}  // namespace

// Building

void VirirUvuruzWorkScene::initBaseWhitePanelContent() {
    const float bottom = SafeAreaInsetsHelper::getBottom();
    // In a holder, because the base shows every child of the panel when the video is ready.
    Layout* holder = pin(whitePanel, Layout::create(whitePanel->getContentSize()));
    IconButton* repeat =
        IconButton::createFramed(QVSizes::getDefaultBtnHeight(), "repeatArrow.png", QVColor::getTurtleGreen());
    repeat->onTap([this] { playFragment(); });
    _repeatButton = pin(holder, named("replay", repeat), Anchor::Bottom, {0, bottom + 2 * contentIndent});

    _workArea = pin(this, WorkArea::create(getWidth(), videoArea), Anchor::TopLeft);
    fitWorkArea();

    // Whatever is added below this line is for admins only.
    if (!currentUser().isAdmin) return;
    pin(this, CustomWidgets::createSkip([this] { skipPhrase(); }), Anchor::BottomRight, {0, bottom})
        ->setLocalZOrder(kSkipButtonZOrder);
}

void VirirUvuruzWorkScene::fitWorkArea() {
    // The area ends above the higher of the repeat button and the next bar, and the button counts
    // even while hidden. In a scene 800 high, with these at 150 and 200, the area is 600 high.
    const float aboveRepeat = topOf(_repeatButton) + contentIndent;
    _workArea->setHeight(sceneSize.height - std::max(aboveRepeat, _nextBar ? topOf(_nextBar) : 0));
}

void VirirUvuruzWorkScene::updateOrientation() {
    // The base goes first, so that the work area measures the video as the base has left it.
    VideoExerciseScene::updateOrientation();
    _workArea->updateContent();
}

void VirirUvuruzWorkScene::initContent() {
    _phraseIndex = PhraseOrder::firstIndex(preview.syncInfo, exercise.phrases.size());
    if (!hasTranslation) _workArea->getResultBlock()->removeTranslation();
    updateProgress(_phraseIndex);
    showNewPhrase();
}

void VirirUvuruzWorkScene::settingsPressed() {
    // Nothing is redone when a setting changes: `autoNext` is read when a phrase is solved, and
    // `skipSamePhrases` when the next one is shown.
    const auto apply = guarded(this, [this](const WorkSettings& settings) { _settings = settings; });
    SceneManager::showPopup(VirirUvuruzWorkSettingsPopup::create(_settings, apply));
}

// The fragment

const VideoPhrase* VirirUvuruzWorkScene::currentPhrase() const {
    // Points into `exercise.phrases`, so it must not be kept across a change to that list.
    return _phraseIndex < exercise.phrases.size() ? &exercise.phrases[_phraseIndex] : nullptr;
}

float VirirUvuruzWorkScene::getStartSeekTo() {
    return currentPhrase() ? currentPhrase()->start : 0;
}

void VirirUvuruzWorkScene::playFragment() {
    videoPlayer->seekTo(getStartSeekTo());
    playerPlay();
}

// Seeks again, because the base rewinds a video that was to start near its end.
void VirirUvuruzWorkScene::playerReady() {
    removeLoader();
    if (isOnTop()) playFragment();
}

void VirirUvuruzWorkScene::playTime(float seconds) {
    const VideoPhrase* phrase = currentPhrase();
    // The fragment is ended here, by watching the clock. For a phrase from 12.5 to 15, a report of
    // 14.9 does nothing, while 15.1 pauses and goes back to 12.5, ready for a repeat.
    if (!phrase || seconds < phrase->finish) return;
    playerPause();
    videoPlayer->seekTo(phrase->start);
}

// A fragment that runs to the video's very end leaves the player at 0.
void VirirUvuruzWorkScene::repeatPressed() {
    videoPlayer->getCurrentPlaybackTime() < getStartSeekTo() ? playFragment() : playerPlay();
}

// Assembling a phrase

void VirirUvuruzWorkScene::showNewPhrase() {
    // A repeat that is passed over is still reported, as solved without mistakes. The loop may run
    // off the end of the list, where `isRepeat` is false and stops it.
    for (; _settings.skipSamePhrases && PhraseOrder::isRepeat(exercise.phrases, _phraseIndex); ++_phraseIndex) {
        reportPhrase(0);
    }
    const VideoPhrase* phrase = currentPhrase();
    if (!phrase) {
        // An exercise without phrases doesn't count as finished, so the scene stays.
        if (exercise.phrases.empty()) return;
        // Reached when the last phrases were repeats. `completePhrase` sends these events only for
        // the last phrase in the list, so they are still due.
        sendFinishEvents();
        return SceneManager::replacePushedScene(SceneType::VideoFinish);
    }

    _assembly = PhraseAssembly(*phrase);
    _workArea->getResultBlock()->showPhrase(exercise, _phraseIndex);
    _workArea->getResultBlock()->setAssembledLine(_assembly.assembledLine());
    _pieces.clear();
    // Pushed in phrase order, because `checkPiece` finds a button by its piece's index.
    for (size_t index = 0; index < phrase->zorvics.size(); ++index) _pieces.push_back(createPiece(index));
    _workArea->showPieces({_pieces.begin(), _pieces.end()});
    playFragment();
}

ZorvicTextButton* VirirUvuruzWorkScene::createPiece(size_t index) {
    ZorvicTextButton* piece = ZorvicTextButton::create();
    // The capitals lose the original case, which `tap` ignores anyway.
    piece->setText(ZorvicStringUtils::toUpper(currentPhrase()->zorvics[index].value));
    piece->_answer_callback = [this, index] { return checkPiece(index); };
    return piece;
}

bool VirirUvuruzWorkScene::checkPiece(size_t index) {
    const PhraseAssembly::Verdict verdict = _assembly.tap(index);
    // A hint names a piece that is still pending, so its button has not been nulled yet.
    if (verdict.hint) _pieces[*verdict.hint]->runShowHint();
    if (!verdict.isRight) return false;

    _workArea->removePiece(std::exchange(_pieces[index], nullptr));
    _workArea->getResultBlock()->setAssembledLine(_assembly.assembledLine());
    if (_assembly.isSolved()) completePhrase();
    return true;
}

void VirirUvuruzWorkScene::completePhrase() {
    // Sent for the first phrase solved in this scene, and not again.
    if (!std::exchange(_isActivationSent, true)) AnalyticsHelper::sendExponeaEventActivation(kProduct);
    reportPhrase(_assembly.mistakes());
    // The index moves on only in `goOn`, so the phrase just solved is added here. Solving the
    // third of 4 phrases, index 2, shows 3 / 4.
    updateProgress(_phraseIndex + 1);

    const bool isLast = _phraseIndex + 1 == exercise.phrases.size();
    // `goOn` leaves the scene without sending anything, so the finish is recorded here.
    if (isLast) {
        sendFinishEvents();
        GoalManager::getInstance()->addGoal(GoalType::Video, exerciseId());
    }
    showSolvedControls(isLast);
    // The tag lets a tap on the next button cancel this step through `removeSolvedControls`;
    // otherwise `goOn` could run twice and jump over a phrase.
    if (_settings.autoNext) runAction(act::after(kAutoNextDelay, [this] { goOn(); }).tagged(kAutoNextTag));
}

void VirirUvuruzWorkScene::showSolvedControls(bool isLast) {
    PhraseActionsPanel* actions =
        PhraseActionsPanel::create(ExerciseMaterial::phraseRecord(exercise, static_cast<int>(_phraseIndex)));
    actions->setWidth(getWidth() - 2 * contentIndent);
    _workArea->setActionRow(actions);

    const int doneCount = static_cast<int>(_phraseIndex) + 1;
    // Holds the count by value, so the list goes as far as the phrase just solved.
    const auto listDonePhrases = [doneCount] { OpenExercise::phraseList(doneCount); };
    Layout* bar = CustomWidgets::createNextPhraseButtons(
        isLast, doneCount, getPhrasesCount(), [this] { goOn(); }, listDonePhrases);
    _nextBar = pin(this, named("next", bar), Anchor::BottomLeft);
    _repeatButton->setVisible(false);
    // Comes last, as it measures the new bar.
    fitWorkArea();
}

// `skipPhrase` also calls this for an unsolved phrase, when there is no timer, bar or action row
// to remove.
void VirirUvuruzWorkScene::removeSolvedControls() {
    stopActionByTag(kAutoNextTag);
    removeChild(std::exchange(_nextBar, {}));
    _workArea->setActionRow(nullptr);
    _repeatButton->setVisible(true);
    fitWorkArea();
}

// Going on

void VirirUvuruzWorkScene::goOn() {
    removeSolvedControls();
    if (++_phraseIndex < exercise.phrases.size()) return showNewPhrase();
    // A task opened from the plan returns to the screen below and shows no finish screen.
    if (PersonalPlanAPIManager::getInstance()->isOpenedFromPlan) return SceneManager::popScene();
    SceneManager::replacePushedScene(SceneType::VideoFinish);
}

void VirirUvuruzWorkScene::skipPhrase() {
    if (!currentPhrase()) return;
    reportPhrase(_assembly.mistakes());
    removeSolvedControls();
    // Skipping the last of 5 phrases gives (4 + 1) % 5 = 0, back to the start. The check above
    // also rules out a division by zero, since a current phrase means that the list is not empty.
    _phraseIndex = (_phraseIndex + 1) % exercise.phrases.size();
    updateProgress(_phraseIndex);
    showNewPhrase();
}

// Left running, the automatic step could replace the screen that is sliding in.
void VirirUvuruzWorkScene::onExitTransitionDidStart() {
    VideoExerciseScene::onExitTransitionDidStart();
    stopActionByTag(kAutoNextTag);
}

void VirirUvuruzWorkScene::reportPhrase(int mistakes) const {
    // Reports whatever `_phraseIndex` points at now, so callers change the index only afterwards.
    videoExercises().sendUserProgress(currentUserId(), exerciseId(), mistakes, static_cast<int>(_phraseIndex));
}

void VirirUvuruzWorkScene::updateProgress(size_t doneCount) {
    _workArea->getResultBlock()->setProgress(PhraseOrder::shareDone(doneCount, exercise.phrases.size()));
}

}  // namespace zorvic
