#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/layout.h"
#include "model/filter.h"
#include "ui/style/colors.h"

namespace zorvic {

class CirclePercentNode;
class Label;
class SpriteUrl;
namespace ZorvicStructs {
struct SyncInfo;
}

// The base of the content cards: an optional type strip, a picture with its caption, and a panel of facts, counters and
// the save control. A derived card stores its record, fills the Params and calls this init last; it drops an element by
// overriding its setup with nothing. The controls are named "likes", "comments" and "save". UI thread.
class Preview : public Layout {
public:
    static constexpr int kNotDownloaded = -1;
    static constexpr int kDownloaded = 100;

    struct Params {
        int difficulty = 1;
        std::vector<ZorvicStructs::FilterAccent> accents{};
        std::string image_url{};
        // Where the cache keeps the picture.
        std::string image_path{};
        std::string title{};
        std::function<void()> open_callback = [] {};
        std::function<void()> download_callback = [] {};
        // The learner confirmed the deletion, or the card of a saved list found its download gone.
        std::function<void(Node* card)> delete_callback = [](Node*) {};
        // The badge above the caption.
        std::string type_about{};
        int user_progress = 0;
        int phrases_count = 0;
        int comments_count = 0;
        int likes_count = 0;
        bool is_liked = false;
        int download_progress = kNotDownloaded;
        // Whether the card stands in a list of saved items.
        bool remove_if_not_downloaded = false;
        std::function<void()> comment_callback = [] {};
        std::function<void(bool liked)> like_callback = [](bool) {};
        bool show_preview_type = false;
        bool is_branching = false;

        // Takes the progress, the like and the two counts.
        void setState(const ZorvicStructs::SyncInfo& state);
    };

    Preview();
    static Preview* create(float width, const Params& params);
    virtual bool init(float width, const Params& params);

    virtual void setCommentsCount(int count);
    virtual void setLikes(bool liked, int count);
    virtual void setUserProgress(int percent);
    // The three above at once.
    void showState(const ZorvicStructs::SyncInfo& state);
    // Shows fresh data. Runs whenever the card enters the stage again.
    virtual void updateVisual() {}

    // Reads as 0 while a download is being prepared.
    void setDownloadProgress(int percent);
    void setSaveTouchEnabled(bool enabled);
    void updateSaveState();
    const Params& getParams() const { return _params; }

    void onEnter() override;

protected:
    using Layout::init;

    virtual void setupBackground();
    virtual void setupPreviewType();
    virtual void setupImage();
    virtual void setupCaption();
    virtual void setupDifficult();
    virtual void setupAccent();
    virtual void setupPhrases();
    virtual void setupBranching();
    virtual void setupTypeAbout();
    virtual void setupSave();
    virtual void setupComments();
    virtual void setupLikes();
    virtual void setupUserProgress();

    // Asked once a second while downloading, and when the card enters again.
    virtual int getDownloadProgress() const { return kNotDownloaded; }
    virtual bool isPreviewImageCached() const { return false; }
    virtual std::string getPreviewImagePath() const { return {}; }
    virtual std::string getPreviewTypeName() const { return {}; }
    virtual std::string getPreviewPublishDate() const { return {}; }
    virtual Color getPreviewTypeStartColor() const { return Color::White; }
    virtual Color getPreviewTypeEndColor() const { return Color::White; }
    // Heights, as shares of the width.
    virtual float getPreviewTypeAspectRatio() const { return 0.1f; }
    virtual float getImgAspectRatio() const { return 0.45f; }
    virtual float getPanelAspectRatio() const { return 0.115f; }

    // Around the request for the full item that comes before its files are queued. Meanwhile the save control shows 0 %
    // and takes no taps; afterwards call setDownloadProgress.
    void setPreparingDownload(bool preparing);

    Size _type_size;
    Size _image_size;
    Size _panel_size;
    Vec2 _image_center;
    float _font_size;
    Color _secondary_color = QVColor::getLightBlueGreyTwo();
    // Small text needs more contrast than lines and icons.
    Color _secondary_text_color = QVColor::getSteel();
    Color _accent_color = QVColor::getTomatoTwo();
    bool _was_entered = false;
    float _type_aspect_ratio = 0;
    float _image_aspect_ratio = 0;
    float _panel_aspect_ratio = 0;
    Color _background_color = Color::White;
    Color _pressed_color{248, 242, 242};
    float _indent;
    // Kept free to the right of the caption.
    float _caption_reserve;
    float _difficult_right = 0;
    Params _params;

    // Null until made.
    SpriteUrl* _image = nullptr;
    Label* _caption = nullptr;
    Node* _accents = nullptr;
    Label* _phrases = nullptr;
    Node* _type_about = nullptr;
    Layout* _save = nullptr;
    Layout* _comments = nullptr;
    Layout* _likes = nullptr;
    Node* _branching = nullptr;
    CirclePercentNode* _progress_circle = nullptr;
    bool _is_preparing_download = false;

private:
    void downloadImage();
    void fitImage();
    void addPanelLine(Node* parent, Size size, Vec2 anchor);
    Layout* addCounter(const std::string& name, const std::string& icon, Vec2 iconAnchor);
    void showCount(Layout* counter, int count, bool isAccented);
    void lineUpControls();
    void showSaveIcon(const std::string& name, const std::string& file, Color color);
    void showSaveProgress();
    void setSaveLook(Node* look);

    Node* _save_look = nullptr;
};

}  // namespace zorvic
