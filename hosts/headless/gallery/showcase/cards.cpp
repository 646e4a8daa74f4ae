/*
 * Defines four Showcase constants, each pairing a name with a function that fills the Layout it is
 * given. The widgets get constant data: small subclasses override the getters that would otherwise
 * need a real post, and helper functions build rows and bars from a title or a number. The two
 * plan pages read one static plan through samplePlan, so a change made through that reference
 * shows on both.
 */
#include "core/platform/device.h"
#include "hosts/headless/gallery/showcase.h"
#include "ui/navigation/create_scene.h"
#include "ui/navigation/pages/description_composite_base_scene.h"
#include "ui/toolkit.h"
#include "ui/widgets/cards/category_preview.h"
#include "ui/widgets/cards/download_widget.h"
#include "ui/widgets/cards/preview.h"
#include "ui/widgets/factory/plan_blocks.h"

namespace zorvic {
namespace {

using ZorvicStructs::FilterAccent;

// The answers are constants except for the download progress, which comes from the card's own
// params. Two cards can therefore differ there: the full one below reports 57, and the plain one
// whatever Params holds by default.
class SampleCard : public Preview {
    int getDownloadProgress() const override { return _params.download_progress; }
    bool isPreviewImageCached() const override { return true; }
    std::string getPreviewImagePath() const override { return "preview/mailing_back.png"; }
    std::string getPreviewTypeName() const override { return "DIALOGUE"; }
    std::string getPreviewPublishDate() const override { return "5 March 2026"; }
    Color getPreviewTypeStartColor() const override { return QVColor::getAzureTwo(); }
    Color getPreviewTypeEndColor() const override { return QVColor::getWaterBlue(); }
};

// The title varies while the Russian text stays the same, so rows differ only in title, count and
// progress.
Node* category(const std::string& title, int count, int progress) {
    CategoryPreview* row = CategoryPreview::create(visibleWidth(), "Времена глагола", title, count);
    row->setProgress(progress);
    return row;
}

Node* downloadBar(int progress) {
    DownloadWidget* bar = DownloadWidget::create();
    // The progress is captured by value because the callback outlives this call and its parameter.
    // The bar asks for the number through the callback, so nothing has to push updates to it.
    bar->_get_download_progress_callback = [progress] { return progress; };
    bar->setTopLine(QVColor::getPaleBlue());
    bar->setContentSize({visibleWidth(), QVSizes::getDefaultSettingPanelHeight()});
    return bar;
}

// The scene is fed from constants, and the hooks that return nullptr supply no node for their
// part.
class SampleDescription : public DescriptionCompositeBaseScene {
    Node* createCover() override { return column(getWidth(), {picture("personal_plan/lev2.png", dp(240))}); }
    Node* createAdditionalDescription() override { return nullptr; }
    Node* createUserProgress() override { return nullptr; }
    Node* createCommentsPanel() override { return nullptr; }
    // Three bars take the place of a single panel, so one scene shows a value below zero, one part
    // of the way and a complete one.
    Node* createDownloadPanel() override { return column(0, {downloadBar(-1), downloadBar(42), downloadBar(100)}); }
    Node* createLastBlock() override { return nullptr; }
    void updateInfo() override {}
    // Nothing is fetched here: a request to download leads straight to showing the content.
    void startDownload() override { showContent(); }
    void start() override {}
    std::string getStartBtnText() const override { return tr("continue"); }
    int getPostDifficulty() const override { return 2; }
    FilterAccent getPostAccent() const override { return FilterAccent::British; }
    std::string getPostDate() const override { return "5 March 2026"; }
    std::string getPostTitle() const override { return "The lighthouse keeper"; }
    std::string getPostSubTitle() const override { return "Смотритель маяка"; }
    std::string getPostDescription() const override { return "A storm brings a stranger to a lonely northern island."; }
};

// The plan is static, so the reference stays valid after the page function has returned. The loop
// runs on each call but sets the same three days to 1 again, and whatever else was changed in the
// plan is kept between calls.
ZorvicStructs::PersonalPlan::PlanConfig& samplePlan() {
    static ZorvicStructs::PersonalPlan::PlanConfig config;
    for (const int day : {0, 2, 5}) config.days[day].second = 1;
    return config;
}

const Showcase kCards("Cards", [](Layout* page) {
    // On a tablet the cards take 0.6 of the screen: a width of 1000 gives 600 less indent(2),
    // while a phone gives 1000 less indent(2).
    const float width = visibleWidth() * (ScreenSizeManager::isTablet() ? 0.6f : 1) - indent(2);
    // Designated initialisers must follow the order in which Params declares its fields, so a new
    // field goes in at its declared place.
    const Preview::Params full{
        .difficulty = 3,
        .accents = {FilterAccent::British, FilterAccent::American},
        .title = "A title so long that it takes two whole lines and is still cut short at the end of them",
        .type_about = tr("interview"),
        .user_progress = 40,
        .phrases_count = 24,
        .comments_count = 12,
        .likes_count = 345,
        .is_liked = true,
        .download_progress = 57,
        .show_preview_type = true,
        .is_branching = true};
    // Fields left out keep their defaults, which makes this the sparse counterpart of the full
    // card.
    const Preview::Params plain{.title = "At the station", .phrases_count = 1};
    // The category rows cover both ends: a count and progress of zero under a short title, then a
    // four-digit count under a long one.
    stackDown(page,
              {createInitialized<SampleCard>(width, full), createInitialized<SampleCard>(width, plain),
               category("Verb tenses", 0, 0), category("The present perfect and the past simple", 1280, 65)},
              indent());
});

const Showcase kDescription("DescriptionBase", [](Layout* page) {
    page->addChild(createScene<SampleDescription>(SceneType::BookDescription));
});

const Showcase kPlanLevel("PlanLevel", [](Layout* page) {
    stackDown(page, {CustomWidgets::createLevelBlock(page->getWidth(), samplePlan()),
                     CustomWidgets::createPersonalPlanQuickSettings({page->getWidth(), dp(400)}, samplePlan(), {})});
});

const Showcase kPlanGoals("PlanGoals", [](Layout* page) {
    stackDown(page, {CustomWidgets::createGoalBlock(page->getWidth(), samplePlan())});
});

}  // namespace
}  // namespace zorvic
