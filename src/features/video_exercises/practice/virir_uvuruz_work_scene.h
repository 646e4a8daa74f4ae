#pragma once

#include "features/video_exercises/practice/phrase_assembly.h"
#include "features/video_exercises/practice/work_settings.h"
#include "features/video_exercises/video_exercise_scene.h"

namespace zorvic {

class WorkArea;
class ZorvicTextButton;

// The exercise itself. For each phrase in turn its fragment of the video plays once and waits, and the learner rebuilds
// the phrase from shuffled pieces. The rules are in PhraseAssembly and PhraseOrder. UI thread.
class VirirUvuruzWorkScene : public VideoExerciseScene {
public:
    void updateOrientation() override;
    void onExitTransitionDidStart() override;

private:
    bool showPlayPause() const override { return false; }
    bool showRepeat() const override { return true; }
    bool showSlider() const override { return false; }
    bool showFullscreen() const override { return false; }
    bool landscapeSupport() const override { return false; }

    void initBaseWhitePanelContent() override;
    void initDescription() override {}
    void initContent() override;
    float getStartSeekTo() override;

    void playerReady() override;
    void playTime(float seconds) override;
    void repeatPressed() override;
    void settingsPressed() override;
    void playFragment();

    // Null when there is none, as before the exercise has loaded.
    const VideoPhrase* currentPhrase() const;
    void showNewPhrase();
    ZorvicTextButton* createPiece(size_t index);
    bool checkPiece(size_t index);
    void completePhrase();
    void showSolvedControls(bool isLast);
    void removeSolvedControls();
    void fitWorkArea();

    void goOn();
    void skipPhrase();
    void reportPhrase(int mistakes) const;
    void updateProgress(size_t doneCount);

    size_t _phraseIndex = 0;
    PhraseAssembly _assembly;
    WorkSettings _settings;
    bool _isActivationSent = false;

    WorkArea* _workArea = nullptr;
    // By their index in the phrase; null once placed.
    std::vector<ZorvicTextButton*> _pieces;
    Node* _repeatButton = nullptr;
    Weak<Node> _nextBar;
};

}  // namespace zorvic
