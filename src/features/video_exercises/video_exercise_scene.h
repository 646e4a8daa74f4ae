#pragma once

#include "features/video_exercises/data/records.h"
#include "ui/task/task_base_scene.h"

namespace zorvic {

// What the watch and the work screen share: it loads the manager's current exercise, starts its video, and answers the
// like and download controls. UI thread.
class VideoExerciseScene : public TaskBaseScene {
public:
    void onEnter() override;

protected:
    // Both run once `exercise` is there, before the player gets its source.
    virtual void initContent() = 0;
    virtual float getStartSeekTo() = 0;

    void initUI() override;
    const std::string& exerciseId() const { return preview.syncInfo.id; }

    bool showSettings() const override { return true; }
    int getProgress() const override { return static_cast<int>(preview.syncInfo.userProgress); }
    int getPhrasesCount() const override { return static_cast<int>(exercise.phrases.size()); }

    ViriruvuruzPreviewInfo preview;
    ViriruvuruzInfo exercise;
    // Whether its translations are in the language of the interface.
    bool hasTranslation = true;

private:
    void startDownload() override;
    void showExercise(const ViriruvuruzInfo& loaded);
    bool hasLeftStack() const;
    bool isManagersCurrent() const;
    ViriruvuruzPreviewInfo latestPreview() const;

    void saveVideoPlaybackTime(float seconds) override;
    void downloadPressed() override;
    void likePressed() override;
    void readDownloadState();

    std::string getTitle() const override { return preview.title; }
    int getPostDate() const override { return preview.postDateTs; }
    ZorvicStructs::FilterDifficult getDifficult() const override { return preview.difficulty; }
    std::vector<ZorvicStructs::FilterAccent> getAccent() const override { return preview.accents; }
    std::string getTypeTitle() const override;
    std::string getTypeSubtitle() const override;
    std::string getTypeImage() const override { return {}; }
    int getCommentsCount() const override { return latestPreview().syncInfo.commentCount; }
    bool isLiked() const override;
    std::vector<LessonPanel::Row> getButtonsParams() override;
    SceneType getTaskWorkScene() const override { return SceneType::VideoWork; }

    bool _hasEntered = false;
};

}  // namespace zorvic
