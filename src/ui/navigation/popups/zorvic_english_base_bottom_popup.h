#pragma once

#include "engine/text/label.h"
#include "engine/widgets/scroll_view.h"

namespace zorvic {

// A small sheet of fixed width that rises over the dimmed screen, with a title and a cross above scrolling content. A
// derived popup stores its parameters, calls this init and ends its initUI with setContent; SceneManager::showPopup
// shows it, and it removes itself. Callbacks given to it must be `guarded`. UI thread.
class ZorvicEnglishBaseBottomPopup : public Widget {
public:
    // A tap on a transparent top counts as one outside.
    enum class TopType { Transparent, White };

    ZorvicEnglishBaseBottomPopup();
    bool init() override;
    virtual void close();
    // For the owner to call after a rotation.
    virtual void updateOrientation();
    Size getPopupSize() const;

    // Runs when init opens the popup.
    std::function<void(ZorvicEnglishBaseBottomPopup*)> _open_callback = [](ZorvicEnglishBaseBottomPopup*) {};
    // Runs at most once.
    std::function<void()> _close_callback = [] {};

protected:
    virtual void initUI() {}
    virtual float getPopupWidth() const;
    virtual std::string getTitle() const { return {}; }
    virtual TextAlign getTitleHAlignment() const { return TextAlign::Left; }
    virtual float getTopHeight() const;
    virtual float getCloseHeight() const;
    virtual bool showCloseButton() const { return true; }
    virtual bool showTop() const { return true; }
    virtual TopType getTopType() const { return TopType::White; }
    virtual Color getCloseColor() const;
    // Every touch that no widget of the content took.
    virtual void touchCallback(TouchEvent event);

    void open();
    bool isClosing() const { return _isClosing; }
    // Builds the sheet, once.
    void initBackground();
    // Slide the sheet in and out; the popup stays.
    void openBackground();
    void closeBackground();
    // Null only removes the old content.
    void setContent(Node* node);
    // Fits the sheet to the content and puts it in its open place, at once.
    void updateContentPosition();
    void showLoader();
    void removeLoader();

    float titleIndent;
    Node* top = nullptr;
    ScrollView* contentScroll = nullptr;
    Node* greyLayer = nullptr;
    // The sheet.
    Widget* background = nullptr;
    // Named "close".
    Widget* closeButton = nullptr;
    Node* content = nullptr;
    Weak<Node> loader;

private:
    void initTop();
    void slideSheetTo(float y);

    bool _isClosing = false;
};

}  // namespace zorvic
