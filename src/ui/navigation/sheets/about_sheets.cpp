/*
 * Draws introductory sheets from data: a table pairs a type with a function that builds its title,
 * introduction and illustrated blocks. Registration walks the table and ties its types to a single
 * sheet class. A sheet then finds its own type in the same table and keeps the description, from
 * which the title and the scrolling body are made. The description has to be in place before the
 * title or the body is asked for, since both read it.
 */
#include "ui/navigation/sheets/about_sheets.h"

#include "ui/navigation/registry.h"
#include "ui/navigation/sheets/qv_base_bottom_scene.h"
#include "ui/toolkit.h"

namespace zorvic {
namespace {

// In design points. The introduction wraps at this width, and the blocks below follow the
// introduction.
constexpr float kTextWidth = 580;

// The width is still unscaled here; showContent passes it through dp when it draws the block.
struct Illustration {
    const char* picture;
    // In design points.
    float width;
    std::string text;
};

// The table holds functions that return this, not ready values, so tr runs when a sheet is made
// and not when the program starts.
struct About {
    std::string title;
    std::string intro;
    std::vector<Illustration> blocks;
    // The blocks are as wide as an introduction that is not wrapped.
    bool wrapsIntro = true;
    // Texts above their pictures, and an introduction in the common style.
    bool isTextFirst = false;
};

// clang-format off
constexpr std::pair<SceneType, About (*)()> kSheets[] = {
    {SceneType::AudioExercisesAbout, [] { return About{
        tr("audiozorvics_about_main_title"), tr("audiozorvics_about_subtitle1"),
        {{"tutorial/ap_man.png", 180, tr("audiozorvics_about_subtitle2")},
         {"tutorial/ap_cells_light.png", 180, tr("audiozorvics_about_subtitle3")}}}; }},
    {SceneType::TranslateDayAbout, [] { return About{
        tr("translate_day_about_main_title"), tr("translate_day_about_subtitle1"),
        {{"tutorial/translate_info_profit.png", 520, tr("translate_day_about_subtitle2")}}}; }},
    {SceneType::TrainingsAbout, [] { return About{
        tr("training_about_main_title"), tr("training_about_title"),
        {{"tutorial/training_about_pic1.png", 200, tr("training_about_subtitle1")},
         {"tutorial/training_about_pic2.png", 200, tr("training_about_subtitle2")},
         {"tutorial/training_about_pic3.png", 200, tr("training_about_subtitle3")}}}; }},
    {SceneType::YesNoGameAbout, [] { return About{
        .title = tr("dadodaz_about_main_title"), .intro = tr("dadodaz_about_subtitle1"),
        .blocks = {{"tutorial/dadodaz_pic1.png", 210, tr("dadodaz_about_subtitle2")},
                   {"tutorial/dadodaz_pic2.png", 160, tr("dadodaz_about_subtitle3")}},
        .wrapsIntro = false}; }},
    {SceneType::DuelAbout, [] { return About{
        tr("duel_about_title"), tr("duel_about_subtitle1"),
        {{"tutorial/duel_pic1.png", 160, tr("duel_about_subtitle2")},
         {"tutorial/duel_pic2.png", 160, tr("duel_about_subtitle3")}}}; }},
    {SceneType::TranslatesAbout, [] { return About{
        tr("translates_about"), tr("transaltes_about_subtitle1"),
        {{"tutorial/translates_pic1.png", 180, tr("transaltes_about_subtitle2")},
         {"tutorial/translates_pic2.png", 248, tr("transaltes_about_subtitle3")}}}; }},
    {SceneType::TestsAbout, [] { return About{
        tr("tests_about_title"), tr("tests_about_subtitle1"),
        {{"tutorial/tests_pic1.png", 180, tr("tests_about_subtitle2")},
         {"tutorial/tests_pic2.png", 180, tr("tests_about_subtitle3")}}}; }},
    {SceneType::PodcastAbout, [] { return About{
        tr("podcast_about_title"), tr("podcast_about_subtitle1"),
        {{"tutorial/podcast.png", 160, tr("podcasts_title") + " — " + tr("podcasts_buy_about")}}}; }},
    {SceneType::WordComposingAbout, [] { return About{
        .title = tr("roziredo_about_title"), .intro = tr("roziredo_info_title"),
        .blocks = {{"tutorial/roziredo_info1.png", 380, tr("roziredo_info_subtitle1")},
                   {"tutorial/roziredo_info2.png", 130, tr("roziredo_info_subtitle2")}},
        .isTextFirst = true}; }},
};
// clang-format on

class AboutSheet : public QVBaseBottomScene {
public:
    // Relies on sceneType being set by now. A type without a row would leave the description
    // empty, and the sheet without title or text.
    bool initAdditionalParams() {
        for (const auto& [type, describe] : kSheets) {
            if (type == sceneType) _about = describe();
        }
        return true;
    }

private:
    std::string getTopTitle() const override { return _about.title; }
    float getVertIndent() const override { return dp(50); }

    // The introduction goes in first, then the blocks in the order of the table, since addOnScroll
    // puts each node under those already there.
    void showContent() override {
        Label* intro = _about.isTextFirst ? boldLabel(_about.intro, QVFontSize::getXL())
                                          : boldLabel(_about.intro, plainDp(45), QVColor::getSlate());
        // Has to come before the loop, which takes the blocks' width from this label. Without
        // wrapping, that is the natural length of the introduction's line.
        if (_about.wrapsIntro) wrapped(intro, dp(kTextWidth), TextAlign::Center);
        addOnScroll(intro);
        for (const Illustration& block : _about.blocks) {
            // The flag is inverted because the last argument asks whether the picture is on top.
            // WordComposingAbout sets isTextFirst, so it passes false and its texts stand above
            // the pictures.
            addOnScroll(
                createInfoBlock(intro->getWidth(), block.picture, dp(block.width), block.text, !_about.isTextFirst));
        }
    }

    // Empty until initAdditionalParams fills it, and not changed afterwards.
    About _about;
};

}  // namespace

// Registers from the table that the sheet searches, so a new row is enough to add a sheet and the
// two cannot disagree.
void registerAboutSheets(Registry& registry) {
    for (const auto& [type, describe] : kSheets) registry.addScreen<AboutSheet>(type);
}

}  // namespace zorvic
