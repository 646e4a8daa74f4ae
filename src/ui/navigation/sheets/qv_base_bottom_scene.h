#pragma once

#include "ui/navigation/zorvic_english_base_scene.h"

namespace zorvic {

class DynamicLoadingScrollView;

// A full screen that slides up over the current one, with a title, a cross and a scrolling body that the derived sheet
// fills in showContent. SceneManager::showSceneFromBottom shows it, and it removes itself. It can outlive the screen
// that opened it, so callbacks given to it must be `guarded`. UI thread.
class QVBaseBottomScene : public ZorvicEnglishBaseScene {
public:
    static constexpr bool kIsSheet = true;

    virtual void close();
    void back() override { close(); }
    bool isOnTop() const override;

    // Runs at most once.
    std::function<void()> close_callback = [] {};

protected:
    virtual void showContent() = 0;
    virtual std::string getTopTitle() const = 0;
    virtual float getSafeAreaBottomIndent() const;
    // The gap above and between the body's blocks.
    virtual float getVertIndent() const { return 0; }
    virtual bool needScrollBottomOffset() const { return true; }

    void initUI() override;
    void initTopAdditionalParams(TopPanel* panel) override;
    // Whether the side menu may open stays the business of the screen below.
    void initBurgerMenu() override {}
    void showBaseContent();

    // Under the blocks that are there, centred.
    void addOnScroll(Node* node);
    void removeFromScrollByName(const std::string& name);
    void setBodyScrollHeight(float height, bool updateInner);
    void setBodyScrollColor(Color color);
    Color getBodyScrollColor() const;
    // The body stands on the sheet's lower edge, or hangs from the top panel as it does at first.
    void attachScrollToBottom(bool toBottom);

    // A picture and a centred text, in the order of the arguments.
    static Layout* createInfoBlock(float width, const std::string& file, float pictureWidth, const std::string& text);
    static Layout* createInfoBlock(float width, const std::string& text, const std::string& file, float pictureWidth);
    static Layout* createInfoBlock(float width, const std::string& file, float pictureWidth, const std::string& text,
                                   bool pictureOnTop);

    DynamicLoadingScrollView* bodyScroll = nullptr;

private:
    void centreOnBody(Node* node) const;

    bool _isClosing = false;
};

}  // namespace zorvic
