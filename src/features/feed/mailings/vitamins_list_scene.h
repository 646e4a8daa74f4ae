#pragma once

#include "features/feed/mailings/vitamins_api_manager.h"
#include "ui/navigation/lists/list_scene.h"

namespace zorvic {

// The mailing lessons, in the order in which they first reach the screen.
class VitaminsListScene : public ListScene {
private:
    void initUI() override;
    void initTopAdditionalParams(TopPanel* panel) override;
    // One request brings them all, but a pull past the end refreshes the cards.
    bool isAllDownloadedContent() const override { return false; }
    void startDownload() override;
    Color getScrollBackgroundColor() const override { return QVColor::getPaleGreyThree(); }

    void showContent(const VitaminsAPIManager::List& lessons);
};

}  // namespace zorvic
