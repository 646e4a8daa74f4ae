#pragma once

#include "features/feed/new_content/new_content_manager.h"
#include "ui/navigation/lists/list_scene.h"

namespace zorvic {

// The home screen: the newest content of every kind in the service's order, on the cards that the features have
// registered. Each load adds the cards of new items at the end and refreshes the others; none is ever removed.
class NewContentScene : public ListScene {
public:
    void onEnter() override;
    void applicationWillEnterForeground() override { startDownload(); }

private:
    void initUI() override;
    void initTopAdditionalParams(TopPanel* panel) override;
    void startDownload() override;
    Color getScrollBackgroundColor() const override { return QVColor::getPaleGreyThree(); }

    void showContent(const NewContentManager::List& entries);
    void showEntry(const ZorvicStructs::NewContentPreviewInfo& entry);
};

}  // namespace zorvic
