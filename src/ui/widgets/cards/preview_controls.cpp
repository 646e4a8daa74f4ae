// The right end of a card's panel: the likes, the comments and the save control.

#include "ui/toolkit.h"
#include "ui/widgets/cards/download_ring.h"
#include "ui/widgets/cards/preview.h"

namespace zorvic {
namespace {

// Marks the polling action, so that it is started once and can be stopped when the download ends.
constexpr int kPollTag = 35628;
constexpr float kPollSeconds = 1;
constexpr const char* kRingName = "in_progress";

}  // namespace

Layout* Preview::addCounter(const std::string& name, const std::string& icon, Vec2 iconAnchor) {
    // The width of 0 is a placeholder: showCount() sets the real one once the text is known. It
    // also finds the icon and the label by the names given here.
    Layout* counter = pin(this, named(name, Layout::create({0, _panel_size.height})), Anchor::BottomRight);
    Sprite* sprite = named(name + "_icon", picture(icon, 0.35f * _panel_size.height));
    place(counter, sprite, iconAnchor, {2 * _indent, _panel_size.height / 2});
    pin(counter, named(name + "_lbl", regularLabel("", _font_size, Color::White)), Anchor::Right);
    return counter;
}

void Preview::showCount(Layout* counter, int count, bool isAccented) {
    Node* icon = counter->getChildByName(counter->getName() + "_icon");
    Label* label = counter->getChildByName<Label>(counter->getName() + "_lbl");
    icon->setColor(isAccented ? _accent_color : _secondary_color);
    label->setTextColor(isAccented ? _accent_color : _secondary_text_color);
    label->setString(std::to_string(count));
    // The five indents are two at each end and one between icon and text. With an indent of 10, an
    // icon of 40 and a text of 30 the counter is 120 wide: the icon spans 20 to 60 and the text 70
    // to 100.
    counter->setContentSize({5 * _indent + label->getWidth() + icon->getScaledSize().width, _panel_size.height});
    label->setPositionX(counter->getWidth() - 2 * _indent);
    lineUpControls();
}

void Preview::lineUpControls() {
    float right = _panel_size.width;
    // Each control is anchored at its right edge, so they are laid out from the right. In a panel
    // 600 wide, a save control of 69 and comments of 120 put the right edges at 600, 531 and 411.
    // A control that is dropped or not made yet takes no room.
    for (Layout* control : {_save, _comments, _likes}) {
        if (!control) continue;
        control->setPositionX(right);
        right -= control->getWidth();
    }
    // With long counts or several flags, the phrase count gives way.
    if (!_phrases) return;
    const float markRoom = _branching ? _indent + _branching->getScaledSize().width : 0;
    // The leftmost counter begins with two empty indents, and the phrase count with its mark may
    // use one of them. With right = 291, an indent of 10, a mark of 30 and the text starting at
    // 100, the text gets 161 and the mark ends at 301.
    shrinkToWidth(_phrases, right + _indent - markRoom - leftOf(_phrases));
    if (_branching) _branching->setPositionX(rightOf(_phrases) + _indent);
}

void Preview::setupComments() {
    _comments = addCounter("comments", "preview/comment.png", {0, 0.6f});
    _comments->onTap([this] { _params.comment_callback(); });
    setCommentsCount(_params.comments_count);
}

void Preview::setCommentsCount(int count) {
    _params.comments_count = count;
    if (_comments) showCount(_comments, count, false);
}

void Preview::setupLikes() {
    _likes = addCounter("likes", "preview/like.png", Anchor::Left);
    _likes->onTap([this] {
        const bool liked = !_params.is_liked;
        // The card shows the new state before the callback hears of it. Taking back one of 5 likes
        // shows 4.
        setLikes(liked, _params.likes_count + (liked ? 1 : -1));
        _params.like_callback(liked);
    });
    setLikes(_params.is_liked, _params.likes_count);
}

void Preview::setLikes(bool liked, int count) {
    _params.is_liked = liked;
    _params.likes_count = std::max(count, 0);
    if (_likes) showCount(_likes, _params.likes_count, liked);
}

void Preview::setupSave() {
    // A second call keeps the existing control.
    if (_save) return;
    _save = pin(this, named("save", Layout::create({_panel_size.height, _panel_size.height})), Anchor::BottomRight);
    addPanelLine(_save, {1, _panel_size.height}, Anchor::BottomLeft);
    _save->onTap([this] {
        // A running download is handled like a finished one: the tap asks whether to delete it.
        if (_params.download_progress < 0) return _params.download_callback();
        confirmDownloadDeletion(guarded(this, [this] { _params.delete_callback(this); }));
    });
    // Called directly, because setDownloadProgress() does nothing when the value stays the same.
    updateSaveState();
}

void Preview::setSaveTouchEnabled(bool enabled) {
    if (_save) _save->setTouchEnabled(enabled);
}

void Preview::setPreparingDownload(bool preparing) {
    // Has to be set before the progress changes, since setDownloadProgress() reads it. It also
    // holds the polled values at 0.
    _is_preparing_download = preparing;
    setSaveTouchEnabled(!preparing);
    if (preparing) setDownloadProgress(0);
}

void Preview::setDownloadProgress(int percent) {
    if (_is_preparing_download) percent = 0;
    // std::exchange stores the new value and returns the old one, so an unchanged percentage
    // redraws nothing.
    if (std::exchange(_params.download_progress, percent) != percent) updateSaveState();
}

void Preview::updateSaveState() {
    if (!_save) return;
    if (_params.download_progress < 0) {
        showSaveIcon("download", "preview/download.png", QVColor::getSage());
    } else if (_params.download_progress < kDownloaded) {
        showSaveProgress();
    } else {
        showSaveIcon("delete", "preview/delete.png", _accent_color);
    }
}

void Preview::showSaveIcon(const std::string& name, const std::string& file, Color color) {
    stopActionByTag(kPollTag);
    setSaveLook(named(name, picture(file, 0.425f * _panel_size.height, color)));
}

void Preview::showSaveProgress() {
    // The ring's name tells whether it is already shown. Reusing it lets it turn on smoothly while
    // the number changes.
    if (!_save->getChildByName(kRingName)) {
        setSaveLook(named(kRingName, DownloadRing::create(0.65f * _panel_size.height, plainDp(20))));
    }
    _save->getChildByName<DownloadRing>(kRingName)->setPercent(_params.download_progress);
    if (hasAction(kPollTag)) return;
    const auto poll = [this] { setDownloadProgress(getDownloadProgress()); };
    // The first poll comes before the first delay. Each poll may lead back here through
    // setDownloadProgress(), and the check above keeps a second action from starting.
    runAction(act::repeatForever(act::sequence({act::call(poll), act::delay(kPollSeconds)})).tagged(kPollTag));
}

void Preview::setSaveLook(Node* look) {
    // The new look is pinned and stored first, then the one it replaces is removed.
    _save->removeChild(std::exchange(_save_look, pin(_save, look)));
}

}  // namespace zorvic
