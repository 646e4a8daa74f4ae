#pragma once

#include "features/video_exercises/data/records.h"
#include "ui/navigation/lists/list_scene.h"

namespace zorvic {

// The catalogue of video exercises: all of them, or the started, the liked or the saved ones. UI thread.
class VirirUvuruzsListScene : public ListScene {
private:
    void initUI() override;
    void initTopAdditionalParams(TopPanel* panel) override;
    Color getScrollBackgroundColor() const override { return QVColor::getPaleGreyThree(); }

    APIManager* getManager() const override;
    std::vector<Catalog> getCatalogs() const override;
    void setCatalogInner(int catalog) override;
    bool isAllDownloadedContent() const override { return isSavedCatalog(); }
    void startDownload() override;
    void setEmptyScroll() override;

    bool isSavedCatalog() const;
    void showContent(const std::vector<ViriruvuruzPreviewInfo>& previews);
    Node* createCard(const ViriruvuruzPreviewInfo& preview);
};

}  // namespace zorvic
