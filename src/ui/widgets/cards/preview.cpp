/*
 * Builds a content card from its Params, from the panel at the bottom through the picture to the
 * type strip on top. init() fixes the widths and ratios, setupBackground() turns them into
 * heights, and the other setups place their elements by these and by the edges of elements made
 * before them, so their order matters. The setters for counts, likes and progress then change
 * single elements and keep _params up to date. From the second entry to the stage on, onEnter()
 * refreshes the card or hands it over for deletion.
 */
#include "ui/widgets/cards/preview.h"

#include "base/text/letters.h"
#include "engine/render/gradient_layer.h"
#include "engine/render/texture_cache.h"
#include "model/sync_info.h"
#include "ui/toolkit.h"
#include "ui/widgets/basic/circle_percent_node.h"
#include "ui/widgets/basic/sprite_url.h"
#include "ui/widgets/factory/content_blocks.h"

namespace zorvic {
namespace {

using ZorvicStructs::SyncInfo;

// The height of the difficulty mark and of the flags, as a share of the panel's.
constexpr float kMarkShare = 0.425f;
// The type strip overlaps the picture, so that no seam shows.
constexpr float kStripOverlap = 2;

}  // namespace

void Preview::Params::setState(const SyncInfo& state) {
    // Negative numbers become 0, and a like counts only when its state is Yes.
    user_progress = std::max(static_cast<int>(state.userProgress), 0);
    comments_count = std::max(state.commentCount, 0);
    likes_count = std::max(state.numLikes, 0);
    is_liked = state.isLiked == ZorvicStructs::SyncParameterState::Yes;
}

Preview::Preview() : _font_size(plainDp(30)), _indent(indent()), _caption_reserve(dp(60)) {}

Preview* Preview::create(float width, const Params& params) {
    return createInitialized<Preview>(width, params);
}

bool Preview::init(float width, const Params& params) {
    if (!Layout::init()) return false;
    // The ratios are asked for here and not in the constructor, where a virtual call wouldn't
    // reach the derived card.
    _type_aspect_ratio = getPreviewTypeAspectRatio();
    _image_aspect_ratio = getImgAspectRatio();
    _panel_aspect_ratio = getPanelAspectRatio();
    _type_size.width = _image_size.width = _panel_size.width = width;
    _params = params;

    // The background gives the heights to all that follows. The badge needs the caption's top, and
    // the accents, the phrase count and the branching mark each start where the one before ends.
    setupBackground();
    setupPreviewType();
    setupImage();
    setupCaption();
    setupDifficult();
    setupAccent();
    setupPhrases();
    setupBranching();
    setupTypeAbout();
    setupSave();
    setupComments();
    setupLikes();
    setupUserProgress();

    setTouchCallback([this](Widget*, TouchEvent event) {
        if (event == TouchEvent::Moved) return;
        setBackgroundColor(event == TouchEvent::Began ? _pressed_color : _background_color);
    });
    // Looks up the callback in _params at the time of the tap.
    onTap([this] { _params.open_callback(); });
    return true;
}

void Preview::onEnter() {
    Layout::onEnter();
    // std::exchange returns the old flag, so the first entry only sets it: the card was just built
    // from its Params.
    if (!std::exchange(_was_entered, true)) return;
    setDownloadProgress(getDownloadProgress());
    // Relies on the progress read just above. While a download is being prepared that reads as 0,
    // so the card stays. The callback may remove the card, so nothing follows it.
    if (_params.remove_if_not_downloaded && _params.download_progress < 0) {
        _params.delete_callback(this);
    } else {
        updateVisual();
    }
}

void Preview::showState(const SyncInfo& state) {
    // A temporary Params applies the same limits as setState() without touching the card's other
    // fields.
    Params fresh;
    fresh.setState(state);
    setCommentsCount(fresh.comments_count);
    setLikes(fresh.is_liked, fresh.likes_count);
    if (fresh.user_progress != _params.user_progress) setUserProgress(fresh.user_progress);
}

void Preview::setupBackground() {
    const float width = _panel_size.width;
    // With the default ratios a width of 1000 gives a panel of 115, a picture of 450 and, if
    // shown, a strip of 100: 665 in all, with the picture's centre at 115 + 225 = 340.
    _type_size.height = _params.show_preview_type ? width * _type_aspect_ratio : 0;
    _image_size.height = width * _image_aspect_ratio;
    _panel_size.height = width * _panel_aspect_ratio;
    _image_center = {width / 2, _panel_size.height + _image_size.height / 2};
    setContentSize({width, _panel_size.height + _image_size.height + _type_size.height});
    setBackgroundColor(_background_color);
    addPanelLine(this, {1, _panel_size.height}, Anchor::BottomLeft);
    addPanelLine(this, {1, _panel_size.height}, Anchor::BottomRight);
    addPanelLine(this, {width, 1}, Anchor::BottomLeft);
}

void Preview::addPanelLine(Node* parent, Size size, Vec2 anchor) {
    pin(parent, ColorLayer::create(_secondary_color, size), anchor);
}

void Preview::setupPreviewType() {
    if (!_params.show_preview_type) return;
    Layout* strip = pin(this, Layout::create({_type_size.width, _type_size.height + kStripOverlap}), Anchor::TopLeft);
    strip->setBackgroundGradient(getPreviewTypeStartColor(), getPreviewTypeEndColor(), {1, 0});
    const std::string date = ZorvicStringUtils::toUpper(getPreviewPublishDate());
    // The strip reaches 2 down into the picture, so its middle is 1 too low. The offset of 1 lifts
    // the texts back to the middle of the visible part.
    Label* name = pin(strip, boldLabel(getPreviewTypeName(), plainDp(30), Color::White), Anchor::Left, {_indent, 1});
    Label* when = pin(strip, boldLabel(date, plainDp(30), Color::White), Anchor::Right, {-_indent, 1});
    // A narrow card has no room for both at full size.
    const float scale = std::min(1.f, (strip->getWidth() - 4 * _indent) / (name->getWidth() + when->getWidth() + 1));
    name->setScale(scale);
    when->setScale(scale);
}

void Preview::setupImage() {
    _image = SpriteUrl::create();
    // Added before its texture arrives, so that it precedes the shade and the caption among the
    // children.
    addChild(_image);
    if (isPreviewImageCached()) {
        TextureCache::loadAsync(getPreviewImagePath(), guarded(this, [this](Texture* texture) {
                                    // A cached file that yields no usable texture is fetched again
                                    // from its address.
                                    _image->initWithCachedTexture(texture) ? fitImage() : downloadImage();
                                }));
    } else {
        downloadImage();
    }
}

void Preview::downloadImage() {
    _image->initWithUrl(_params.image_url, guarded(this, [this](SpriteUrl*) { fitImage(); }), _params.image_path);
}

// Runs after each successful load, since the picture's own size is known only then.
void Preview::fitImage() {
    cropToFill(_image, _image_size);
    moveTo(_image, Anchor::Center, _image_center);
}

void Preview::setupCaption() {
    if (_params.title.empty()) return;
    _caption = boldLabel(_params.title, plainDp(35), Color::White);
    GradientLayer* shade = GradientLayer::create(Color::Black.withAlpha(150), Color::Transparent, {0, 1});
    // High enough for two lines even if the title needs one: a line height of 40 and an indent of
    // 15 give 140.
    shade->setContentSize({_image_size.width, 2 * _caption->getLineHeight() + 4 * _indent});
    place(this, shade, Anchor::BottomLeft, {0, _panel_size.height});
    clampedToLines(_caption, _image_size.width - 3 * _indent - _caption_reserve, 2);
    place(this, _caption, Anchor::BottomLeft, {_indent, _panel_size.height + _indent});
}

void Preview::setupTypeAbout() {
    if (_params.type_about.empty()) return;
    Label* text = regularLabel(_params.type_about, _font_size, Color::White);
    _type_about = RoundedBox::create({text->getWidth() + 2 * _indent, text->getHeight() + _indent}, plainDp(6),
                                     Color::Black.withAlpha(215));
    pin(_type_about, text);
    // Stands above the caption, or right above the panel when there is no title.
    place(this, _type_about, Anchor::BottomLeft,
          {_indent, (_caption ? topOf(_caption) : _panel_size.height) + _indent});
}

void Preview::setupDifficult() {
    // Whole numbers keep the mark on full units: a panel of 115 gives a height of 48, and a lower
    // edge at 33 instead of 33.5.
    const int height = static_cast<int>(_panel_size.height * kMarkShare);
    const Vec2 corner{std::floor(_indent), std::floor((_panel_size.height - height) / 2)};
    Node* mark = CustomWidgets::createDifficultLayout(_params.difficulty, height);
    _difficult_right = rightOf(place(this, mark, Anchor::BottomLeft, corner));
}

void Preview::setupAccent() {
    if (_params.accents.empty()) return;
    _accents = CustomWidgets::createAccentsLayout(_panel_size.height * kMarkShare, _params.accents);
    place(this, _accents, Anchor::Left, {_difficult_right + 3 * _indent, _panel_size.height / 2});
}

void Preview::setupPhrases() {
    if (_params.phrases_count == 0) return;
    const float x = _accents ? rightOf(_accents) + _indent : _difficult_right + 3 * _indent;
    _phrases = regularLabel(CustomWidgets::phraseCountText(_params.phrases_count), _font_size, _secondary_text_color);
    place(this, _phrases, Anchor::Left, {x, _panel_size.height / 2});
}

void Preview::setupBranching() {
    if (!_params.is_branching) return;
    // Follows the last element that exists. lineUpControls() moves the mark again if the phrase
    // count has to shrink.
    const float left = _phrases ? rightOf(_phrases) : _accents ? rightOf(_accents) : _difficult_right;
    _branching = named("branching", picture("preview/branch.png", 0.4f * _panel_size.height, _secondary_color));
    place(this, _branching, Anchor::Left, {left + _indent, _panel_size.height / 2});
}

void Preview::setupUserProgress() {
    const float side = 0.2f * _image_size.height;
    _progress_circle = named("progress", CirclePercentNode::create({side, side}));
    place(this, _progress_circle, Anchor::TopLeft, {_indent, _panel_size.height + _image_size.height - _indent});
    setUserProgress(_params.user_progress);
}

void Preview::setUserProgress(int percent) {
    // Stored even without a circle, as showState() compares against it.
    _params.user_progress = percent;
    if (_progress_circle) _progress_circle->showProgress(percent);
}

}  // namespace zorvic
