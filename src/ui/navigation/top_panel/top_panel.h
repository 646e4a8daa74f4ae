#pragma once

#include "engine/widgets/layout.h"
#include "ui/style/colors.h"

namespace zorvic {

class Label;
class ZorvicEnglishBaseScene;
namespace ZorvicStructs {
enum class SyncParameterState;
}

// The bar across the top of a screen, which owns it: a caption, or several to switch between, and buttons. A button
// replaces an earlier one of its kind, and the calls chain. UI thread.
class TopPanel : public Layout {
public:
    using Callback = std::function<void()>;

    enum CaptionType { SIMPLE, DROPDOWN, ARROWS };
    struct CaptionParams {
        std::string text;
        // Runs when the learner switches to this caption.
        Callback callback = {};
        bool isCurrent = false;
        Color color = QVColor::getDarkGreyBlue();
    };

    static TopPanel* create();
    bool init() override;
    // Gets the back and close presses, and holds the drop-down list.
    void setCurrentLayer(ZorvicEnglishBaseScene* screen) { _currentLayer = screen; }

    TopPanel* setSimpleCaption(const std::string& text, Color color = QVColor::getDarkGreyBlue());
    // The first current one is shown.
    TopPanel* setCaptions(std::vector<CaptionParams> captions, CaptionType type);
    // Shows only after forceUpdateCurrentCaption.
    void setCaption(int index, const std::string& text);
    void forceUpdateCurrentCaption();

    // Their icons are named "back", "close", "menu", "search", "right" and "like".
    TopPanel* addBackButton(bool cross = false);
    TopPanel* addCloseBtn();
    TopPanel* addBurgerMenuButton(Color color = QVColor::getDarkGreyBlue());
    // `iconScale` is the picture's share of the panel's height.
    TopPanel* addSearchButton(Callback onPress, const std::string& file, float iconScale);
    TopPanel* addRightButton(Callback onPress, const std::string& file, float iconScale,
                             Color color = QVColor::getDarkGreyBlue());
    // Offline it only shows a hint.
    TopPanel* addLikeButton(ZorvicStructs::SyncParameterState state, std::function<void(bool liked)> onChange);
    void setBottomLineVisible(bool visible);

private:
    Label* createTitle(const CaptionParams& caption) const;
    void layOutDropdown(Label* title);
    void layOutArrows(Label* title, int index);
    Widget* createArrowButton(const std::string& file, const std::string& name, int target);
    void openCaptionList(Node* arrow);
    void switchToCaption(int index);

    Widget* addButton(const std::string& name, float x, Callback onPress);
    float rightButtonX() const;
    void pressBack();

    std::vector<CaptionParams> _captions;
    CaptionType _captionsType = SIMPLE;
    ZorvicEnglishBaseScene* _currentLayer = nullptr;
    Layout* _captionLayout = nullptr;
    Node* _bottomLine = nullptr;
};

}  // namespace zorvic
