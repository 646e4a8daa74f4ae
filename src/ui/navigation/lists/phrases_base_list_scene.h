#pragma once

#include <any>

#include "ui/navigation/lists/list_scene.h"

namespace zorvic {

// The base of the screens that list a lesson's phrases, each in the row that the registry makes.
class PhrasesBaseListScene : public ListScene {
protected:
    // Fills `phrases` anew, in display order.
    virtual void setPhrasesToDisplay() = 0;

    void initTopAdditionalParams(TopPanel* panel) override;
    void startDownload() override;
    Color getScrollBackgroundColor() const override { return Color::White; }
    void showContent();

    // The records that Registry::phraseRow takes.
    std::vector<std::any> phrases;
};

}  // namespace zorvic
