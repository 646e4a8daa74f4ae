#pragma once

#include "features/video_exercises/data/records.h"
#include "ui/navigation/lists/search_scene.h"

namespace zorvic {

// Searches the video exercises by text. UI thread.
class ViriruvuruzSearchScene : public SearchScene {
private:
    void initTopAdditionalParams(TopPanel* panel) override;
    void requestList(const std::string& text) override;

    void callbackVPList(const std::string& query, const std::vector<ViriruvuruzPreviewInfo>& results);
    Node* createCard(const ViriruvuruzPreviewInfo& preview);
};

}  // namespace zorvic
