/*
 * Feeds the base description page with one exercise. Title, date, difficulty, accents and category
 * come from the short `_preview`, while the phrase count and the text come from the full
 * `_exercise`. The two fields have to describe the same exercise, or the page would mix two.
 */
#pragma once

#include "core/localization/tr.h"
#include "features/video_exercises/data/records.h"
#include "ui/task/task_description_base_scene.h"

namespace zorvic {

// The details of the exercise that was the manager's current one when the page was made, and similar ones. UI thread.
class VirirUvuruzDescriptionScene : public TaskDescriptionBaseScene {
private:
    void initUI() override;
    void startDownload() override;

    std::string getTitle() const override { return _preview.title; }
    int getPostDate() const override { return _preview.postDateTs; }
    ZorvicStructs::FilterDifficult getDifficult() const override { return _preview.difficulty; }
    std::vector<ZorvicStructs::FilterAccent> getAccent() const override { return _preview.accents; }
    // `std::ssize` counts in a signed type, which then narrows to int. An exercise without phrases
    // gives 0.
    int getPhrasesCount() const override { return std::ssize(_exercise.phrases); }
    std::string getTypeTitle() const override { return tr("category"); }
    std::string getTypeSubtitle() const override { return categoryTitle(_preview); }
    std::string getTypeImage() const override { return {}; }
    std::string getDescription() const override { return _exercise.content; }

    void showSimilar(const std::vector<ViriruvuruzPreviewInfo>& similar);

    ViriruvuruzPreviewInfo _preview;
    ViriruvuruzInfo _exercise;
};

}  // namespace zorvic
