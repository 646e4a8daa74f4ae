#pragma once

#include "ui/navigation/sheets/qv_base_bottom_scene.h"
#include "ui/navigation/sheets/setting_controls.h"

namespace zorvic {

// A sheet with a settings form and, fixed below it, optional apply and cancel buttons. The derived sheet calls this
// showContent first, then adds blocks of rows, which hold the controls of setting_controls.h.
class SettingsBaseBottomScene : public QVBaseBottomScene {
public:
    enum class BottomButton { Apply, Cancel };

protected:
    virtual std::vector<BottomButton> getBottomButtons() const { return {}; }
    // A tap on the apply button, and on the cancel button.
    virtual void updateFunc() {}
    virtual void cancelFunc() {}

    void showContent() override;
    std::string getTopTitle() const override;
    float getSafeAreaBottomIndent() const override { return 0; }

    void showBottomButtonsPanel();
    // The title and the subtitle may be empty.
    void showBlock(const std::string& title, const std::string& subtitle, const std::vector<Node*>& rows);
    // A row with a label, and the control that `makeControl` makes for the width it is given.
    Layout* createBaseSettingLayout(const std::string& text, const std::function<Node*(float width)>& makeControl);
};

}  // namespace zorvic
