/*
 * Decides which sections the side menu lists for the current language, store and user, and carries
 * out the choice of one. The table kSections ties an item to its screen, title and icon;
 * menuGroups filters it through groupOf, and menuItemOf reads it backwards, from screen to item.
 * screenOf serves both the listing and the opening, so the screen tested for registration follows
 * the same rule as the one loaded. Items that leave the app are recognised by their enum values
 * and have no screen of their own.
 */
#include "ui/navigation/menu/menu_entries.h"

#include <algorithm>

#include "build_settings.h"
#include "core/analytics/analytics_helper.h"
#include "core/localization/tr.h"
#include "core/platform/open_app_helper.h"
#include "core/user/zorvic_english_api_manager.h"
#include "engine/platform/device.h"
#include "ui/navigation/registry.h"
#include "ui/navigation/scene_manager.h"

namespace zorvic {
namespace {

using enum MenuItem;

// One row of the table. The title is a localization key, translated only when a group is built, so
// a change of language needs no change here.
struct Section {
    MenuItem item;
    SceneType screen;
    const char* title;
    const char* icon;
};

// clang-format off
constexpr Section kSections[] = {
    {Plan,           SceneType::Plan,                "personal_plan",       "burger_menu/01_plan.png"},
    {Homework,       SceneType::Homework,            "homework",            "burger_menu/tabler_school.png"},
    {Feed,           SceneType::Feed,                "new_content",         "burger_menu/new.png"},
    {VideoExercises, SceneType::VideoCatalogue,      "videozorvics",        "burger_menu/02_video.png"},
    {AudioExercises, SceneType::AudioExercises,      "audiozorvics",        "burger_menu/04_audio.png"},
    {Grammar,        SceneType::GrammarCatalogue,    "grammar_new_name",    "burger_menu/03_grammar.png"},
    {Translations,   SceneType::TranslatesCatalogue, "translates_title",    "burger_menu/translates_icon.png"},
    {GrammarTrainer, SceneType::GrammarTrainer,      "dezozave_title",      "burger_menu/dezozave.png"},
    {Trainings,      SceneType::TrainingsStart,      "training_words",      "burger_menu/07_treni.png"},
    {YesNoGame,      SceneType::YesNoGame,           "dadodaz_title",       "burger_menu/dadodaz_icon.png"},
    {Dictionary,     SceneType::Dictionary,          "my_dictionary",       "burger_menu/06_dict.png"},
    {TranslateDay,   SceneType::TranslateDayList,    "translate_day_title", "burger_menu/fun_icon.png"},
    {Duel,           SceneType::DuelStart,           "duel_title",          "burger_menu/duel_icon.png"},
    {PhraseBattle,   SceneType::PhraseBattle,        "zorvic_battle_title", "burger_menu/mf_icon.png"},
    {SpellingGame,   SceneType::SpellingGame,        "words_game",          "burger_menu/words_icon.png"},
    {WordComposing,  SceneType::WordComposing,       "roziredo",            "burger_menu/roziredo_icon.png"},
    {Books,          SceneType::BooksCatalogue,      "books_title",         "burger_menu/books.png"},
    {Podcasts,       SceneType::PodcastCatalogue,    "podcasts",            "burger_menu/podcasts.png"},
    {Dialogues,      SceneType::DialoguesCatalogue,  "dialogs_title",       "burger_menu/dialogs_icon.png"},
    {Mailings,       SceneType::Mailings,            "mailing_lists",       "burger_menu/05_mailings.png"},
    {Tests,          SceneType::TestsCatalogue,      "tests_title",         "burger_menu/tests_icon.png"},
    {TeacherApp,     SceneType::None,                "teacher_title",       "burger_menu/teacher.png"},
};
// clang-format on

const Section& sectionOf(MenuItem item) {
    // The item must have a row, because the result of the search is dereferenced unchecked.
    // WebMusic, WebAcademy and WebKids have none: openMenuItem handles them before it gets here,
    // and menuGroups does not list them.
    return *std::ranges::find(kSections, item, &Section::item);
}

SceneType screenOf(MenuItem item) {
    // Without an active plan the Plan entry leads to the questionnaire. The user is asked at each
    // call, so the target changes as soon as planActive does.
    return item == Plan && !currentUser().planActive ? SceneType::PlanQuestionnaire : sectionOf(item).screen;
}

// Tells whether language, store and user allow the item; whether its screen exists is tested
// apart, in groupOf. With "ru" on the "huawei" store, for example, Books, Mailings and Tests stay
// while Dialogues and TeacherApp drop out. An item without a case is offered to everyone.
bool isOffered(MenuItem item) {
    const bool russian = currentLanguage() == "ru";
    switch (item) {
        case Homework:
            return currentUser().showHomework;
        case YesNoGame:
        case TranslateDay:
            return currentLanguage() != "en";
        case Books:
        case Mailings:
        case Tests:
            return russian;
        case Dialogues:
        case TeacherApp:
            return russian && ZorvicStringUtils::getStoreParam() != "huawei";
        default:
            return true;
    }
}

MenuGroup groupOf(const std::string& caption, const std::vector<MenuItem>& items) {
    MenuGroup group{caption.empty() ? "" : caption + ":", {}};
    for (const MenuItem item : items) {
        // isOutsideItem is asked before the registry because TeacherApp has SceneType::None, and
        // there is no screen to look up for it.
        if (!isOffered(item) || !(isOutsideItem(item) || registry().hasScreen(screenOf(item)))) continue;
        const Section& section = sectionOf(item);
        const Color color = item == Feed ? QVColor::getWaterBlue() : QVColor::getDarkGreyBlue();
        group.entries.push_back({item, section.icon, tr(section.title), color});
    }
    return group;
}

std::vector<MenuItem> exercises() {
    // The order here is the order in the menu. Grammar and Translations appear in Russian only,
    // and this list is what keeps them out elsewhere, as isOffered lets them through.
    if (currentLanguage() == "ru") return {VideoExercises, AudioExercises, Grammar, Translations, GrammarTrainer};
    return {VideoExercises, GrammarTrainer, AudioExercises};
}

void openWeb(const std::string& path) {
    // The user id joins the query first, and the autologin parameters are then added to the
    // complete address.
    const std::string url =
        appendQuery(BaseUrlHelper::getBaseUrl() + path, Form().add("user_id", currentUserId()).text());
    Device::openURL(ZorvicEnglishAPIManager::getInstance()->urlWithAutologinParams(url));
}

void openTeacherApp() {
    AnalyticsHelper::sendExponeaEvent("click", {{"screen", "Бургер меню"}, {"action", ZORVIC_TEACHER_APP_NAME}});
    OpenAppHelper::openOutsideApp(ZORVIC_TEACHER_APP_ID);
}

}  // namespace

std::vector<MenuGroup> menuGroups() {
    std::vector<MenuGroup> groups = {
        groupOf("", {Plan, Homework}),
        groupOf("", {Feed}),
        groupOf(tr("tasks_caps"), exercises()),
        groupOf(tr("burger_words_caps"), {Trainings, YesNoGame, Dictionary}),
        groupOf(tr("games_caps"), {TranslateDay, Duel, PhraseBattle, SpellingGame, WordComposing}),
        groupOf("", {Books}),
        groupOf("", {Podcasts}),
        groupOf("", {Dialogues}),
        groupOf(tr("burger_additional_caps"), {Mailings, Tests}),
        groupOf("", {TeacherApp}),
    };
    // In English, for example, the groups of Books, of Dialogues, of Mailings with Tests and of
    // TeacherApp all come out empty, and would otherwise remain as blank groups.
    std::erase_if(groups, [](const MenuGroup& group) { return group.entries.empty(); });
    return groups;
}

std::optional<MenuItem> menuItemOf(SceneType screen) {
    // The questionnaire has no row in the table, so the case that screenOf makes for Plan is
    // undone by hand.
    if (screen == SceneType::PlanQuestionnaire) return Plan;
    const auto section = std::ranges::find(kSections, screen, &Section::screen);
    // SceneType::None does match a row, that of TeacherApp; the second test turns it into no item.
    if (section == std::end(kSections) || isOutsideItem(section->item)) return std::nullopt;
    return section->item;
}

bool isOutsideItem(MenuItem item) {
    // Relies on the enum numbers: 20 to 23 takes in WebMusic, WebAcademy, TeacherApp and WebKids,
    // while Dialogues with 24 stays inside. A new item given a number in this range would count as
    // leading outside.
    return item >= WebMusic && item <= WebKids;
}

void openMenuItem(MenuItem item) {
    switch (item) {
        case WebMusic:
            return openWeb("/music");
        case WebAcademy:
            return openWeb("/academy");
        case WebKids:
            return openWeb("/kids");
        case TeacherApp:
            return openTeacherApp();
        default:
            if (SceneManager::getCurrScene() != screenOf(item)) SceneManager::loadScene(screenOf(item));
    }
}

}  // namespace zorvic
