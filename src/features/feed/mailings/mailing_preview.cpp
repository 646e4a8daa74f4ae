/*
 * Builds the card of one mailing lesson from its own copy of the record and answers taps on the
 * card and on its comment count. The copy is stored first, because the drawing code reads it.
 * Before the browser page or the comments scene opens, the copy is handed to VitaminsAPIManager,
 * so that later changes have a record to land on. updateVisual brings the manager's newer record
 * back and redraws only what differs.
 */
#include "features/feed/mailings/mailing_preview.h"

#include "base/url.h"
#include "core/analytics/analytics_helper.h"
#include "core/localization/tr.h"
#include "core/user/zorvic_english_api_manager.h"
#include "engine/platform/device.h"
#include "model/comment_type.h"
#include "ui/navigation/scene_manager.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

// By the lesson's list.
constexpr const char* kEmblems[] = {"preview/vit_beginner.png", "preview/vit_advanced.png", "preview/brimsa.png",
                                    "preview/tovrek.png"};
constexpr float kEmblemShare = 0.8f;
constexpr int kShownProgress = 100;

// A list number outside the table falls back to the first emblem: type 3 gives preview/tovrek.png,
// while 4 and -1 both give preview/vit_beginner.png.
const char* emblemOf(const MailingData& lesson) {
    return kEmblems[lesson.type >= 0 && lesson.type < std::ssize(kEmblems) ? lesson.type : 0];
}

int progressOf(const MailingData& lesson) {
    return lesson.isShown ? kShownProgress : 0;
}

// A negative count becomes 0. updateVisual compares counts after this step, so a change from -1 to
// 0 redraws nothing.
int commentCountOf(const MailingData& lesson) {
    return std::max(lesson.syncInfo.commentCount, 0);
}

// The address comes from a reply, and only the service's own site may learn who the user is.
std::string signedPageUrl(const std::string& url) {
    if (!isOwnUrl(url)) return url;
    const std::string named = appendQuery(url, Form().add("user_id", currentUserId()).text());
    return ZorvicEnglishAPIManager::getInstance()->urlWithAutologinParams(named);
}

}  // namespace

MailingPreview* MailingPreview::create(float width, const MailingData& lesson, const std::string& publishDate) {
    return createInitialized<MailingPreview>(width, lesson, publishDate);
}

bool MailingPreview::init(float width, const MailingData& lesson, const std::string& publishDate) {
    // setupImage and getPreviewPublishDate read these copies, so both are filled before control
    // passes to Preview::init.
    _lesson = lesson;
    _publishDate = publishDate;
    setSwallowTouches(false);
    return Preview::init(width, {.title = lesson.vitTitle,
                                 .open_callback = [this] { openPage(); },
                                 .user_progress = progressOf(lesson),
                                 .comments_count = commentCountOf(lesson),
                                 .comment_callback = [this] { openComments(); },
                                 .show_preview_type = !publishDate.empty()});
}

void MailingPreview::setupImage() {
    Sprite* back = picture("preview/mailing_back.png");
    stretchTo(back, _image_size);
    place(this, back, Anchor::Center, _image_center);
    place(this, picture(emblemOf(_lesson), kEmblemShare * _image_size.height), Anchor::Center, _image_center);
}

std::string MailingPreview::getPreviewTypeName() const {
    return tr("mailing_list_title_caps");
}

void MailingPreview::updateVisual() {
    const MailingData* latest = VitaminsAPIManager::getInstance()->findLatest(id());
    // Without a record in the manager the card keeps what it shows.
    if (!latest) return;
    if (commentCountOf(*latest) != commentCountOf(_lesson)) setCommentsCount(commentCountOf(*latest));
    if (latest->isShown != _lesson.isShown) setUserProgress(progressOf(*latest));
    // Replaced last, because the comparisons above need the old values.
    _lesson = *latest;
}

void MailingPreview::openPage() const {
    // A lesson without an address sends no event and gets no mark.
    if (_lesson.vitUrl.empty()) return;
    AnalyticsHelper::sendExponeaEventActivation(AnalyticsHelper::ExponeaProductType::Mailing);
    // The manager gets the record before the mark, since setVitaminShown can mark only a record
    // that it finds. This card's own copy stays unmarked until updateVisual runs.
    VitaminsAPIManager::getInstance()->adopt(_lesson);
    VitaminsAPIManager::getInstance()->setVitaminShown(id(), true);
    Device::openURL(signedPageUrl(_lesson.vitUrl));
}

void MailingPreview::openComments() const {
    VitaminsAPIManager::getInstance()->adopt(_lesson);
    SceneManager::pushScene(SceneType::Comments, {id(), kWholeItem, CommentType::Mailing});
}

}  // namespace zorvic
