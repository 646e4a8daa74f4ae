/*
 * Turns fixed tables and the lists that the registry's providers return into the rows of the
 * filter sheet, and chooses the rows of the sort popup and the look of the sort button. The tables
 * hold caption keys, which are translated each time a list is built, so a list is in the language
 * of that moment. An empty list means that the catalogue has no such filter. Values are kept as
 * text, since the sheet compares them with the manager's state to find the current row.
 */
#include "ui/widgets/filters/filter_options.h"

#include <span>

#include "core/content/api_manager.h"
#include "core/localization/tr.h"
#include "ui/navigation/registry.h"

namespace zorvic::FilterOptions {
namespace {

using enum ZorvicStructs::FilterSort;

constexpr const char* kCategoryIcon = "filterLeftMenuIcon/category_all.png";

struct FixedOption {
    const char* icon;
    const char* captionKey;
    const char* value;
};

// Heads the lists of videos, podcasts and books alike, so a change here shows in all three.
constexpr FixedOption kAllCategories{kCategoryIcon, "all_categories", ""};
constexpr FixedOption kAnyTeacher{"filterLeftMenuIcon/teacher_all.png", "any_teacher", ""};

constexpr FixedOption kVideoCategories[] = {
    kAllCategories,
    {"filterLeftMenuIcon/interview.png", "interview", "interview"},
    {"filterLeftMenuIcon/speech.png", "speech", "speech"},
    {"filterLeftMenuIcon/tv-show.png", "tv_show", "tv-show"},
    {"filterLeftMenuIcon/cartoons.png", "cartoons", "cartoons"},
    {"filterLeftMenuIcon/how-to.png", "how_to", "how-to"},
    {"filterLeftMenuIcon/movies.png", "movies", "movies"},
    {"filterLeftMenuIcon/news.png", "news", "news"},
    {"filterLeftMenuIcon/songs.png", "songs", "songs"},
};

// The service knows genres by these names, whatever the interface language.
constexpr const char* kBookGenres[] = {"Мелодрама",          "Юмор. Сатира",   "Фантастика и фэнтези",
                                       "Детектив",           "Приключения",    "Драма",
                                       "Детская литература", "Триллер. Ужасы", "История"};

// Books and podcasts offer only the first few.
constexpr size_t kCommonAccents = 3;
// The values are the numbers of FilterAccent: the sheet casts them to it and back. The order
// matters too, as the short list is cut from the front: any, British and American.
constexpr FixedOption kAccents[] = {
    {"filterLeftMenuIcon/accent_all.png", "any_accent", "0"}, {"filterLeftMenuIcon/en.png", "uk_accent", "1"},
    {"filterLeftMenuIcon/us.png", "us_accent", "2"},          {"filterLeftMenuIcon/au.png", "au_accent", "3"},
    {"filterLeftMenuIcon/ir.png", "ir_accent", "4"},
};
constexpr FixedOption kOtherAccent{"filterLeftMenuIcon/other_accent.png", "podcasts_other_accent", "5"};

// As with the accents, each value is the number of a FilterDifficult, and the difficulty mark is
// drawn from it.
constexpr FixedOption kDifficulties[] = {
    {"", "any_difficult", "0"},
    {"", "easy_difficult", "1"},
    {"", "medium_difficult", "2"},
    {"", "hard_difficult", "3"},
};

// The dictionary names the exact order, a catalogue only its kind. The first of a table stands for those it lacks.
constexpr Sort kExactSorts[] = {
    {RatingDescending, "by_rating_descending", "sort_popular_desc_icon.png"},
    {RatingAscending, "by_rating_ascending", "sort_popular_asc_icon.png"},
    {AlphabetAscending, "by_alphabet_ascending", "sort_alphabet_asc_icon.png"},
    {AlphabetDescending, "by_alphabet_descending", "sort_alphabet_desc_icon.png"},
    {DateDescending, "by_date_descending", "sort_date_desc_icon.png"},
    {DateAscending, "by_date_ascending", "sort_date_asc_icon.png"},
};
// How many from the end of that table the lists of words and of phrases offer.
constexpr size_t kWordSorts = 4;
// Of the six rows, the last four are the alphabet and date orders, the last two the date orders
// alone. A row added at the end or moved therefore changes both lists.
constexpr size_t kPhraseSorts = 2;

constexpr Sort kButtonSorts[] = {
    {RatingDescending, "by_rating", "sort_like_panel.png"},
    {DateDescending, "by_date", "sort_date_panel.png"},
    {AlphabetAscending, "by_alphabet", "sort_abc_panel.png"},
};
// The same orders and captions as on the button, with other pictures. An order added here but not
// there would be offered, yet the button would show the rating once it is chosen.
constexpr Sort kPopupSorts[] = {
    {RatingDescending, "by_rating", "sort_like.png"},
    {DateDescending, "by_date", "sort_date.png"},
    {AlphabetAscending, "by_alphabet", "sort_abc.png"},
};

Option inWords(const FixedOption& option) {
    return {option.icon, tr(option.captionKey), option.value};
}

List inWords(std::span<const FixedOption> options) {
    List list;
    for (const FixedOption& option : options) list.push_back(inWords(option));
    return list;
}

// Without a provider for the choice the result is empty, so the lists built on it still have their
// first, fixed row.
std::vector<Registry::FilterOption> registered(Registry::FilterChoice choice) {
    const auto* offer = registry().filterOptions.find(choice);
    return offer ? (*offer)() : std::vector<Registry::FilterOption>{};
}

List teachers() {
    List list{inWords(kAnyTeacher)};
    // The id serves twice: as the value to store and as the icon, from which an id of digits alone
    // gets the user's photo.
    for (const auto& [name, id] : registered(Registry::FilterChoice::GrammarTeachers)) list.push_back({id, name, id});
    return list;
}

List podcastCategories() {
    List list{inWords(kAllCategories)};
    for (const auto& [name, id] : registered(Registry::FilterChoice::PodcastCategories)) {
        list.push_back({kCategoryIcon, name, id});
    }
    return list;
}

List bookGenres() {
    List list{inWords(kAllCategories)};
    // The genre is both title and value, so it is shown untranslated and stored just as the
    // service spells it.
    for (const char* genre : kBookGenres) list.push_back({kCategoryIcon, genre, genre});
    return list;
}

bool isDictionary(const APIManager& manager) {
    return manager.getManagerType() == ManagerType::Dictionary;
}

}  // namespace

List topics(FilterPanel::PanelType type) {
    switch (type) {
        case FilterPanel::VIDEO:
            return inWords(kVideoCategories);
        case FilterPanel::GRAMMAR:
            return teachers();
        case FilterPanel::PODCASTS:
            return podcastCategories();
        case FilterPanel::BOOKS:
            return bookGenres();
        // The other types get no topic cell: the sheet drops a choice without options.
        default:
            return {};
    }
}

List accents(FilterPanel::PanelType type) {
    if (type == FilterPanel::VIDEO) return inWords(kAccents);
    if (type != FilterPanel::PODCASTS && type != FilterPanel::BOOKS) return {};
    List list = inWords(std::span(kAccents).first(kCommonAccents));
    // Added after the cut, so it comes last, and only podcasts in the Russian interface have it.
    if (type == FilterPanel::PODCASTS && currentLanguage() == "ru") list.push_back(inWords(kOtherAccent));
    return list;
}

List difficulties() {
    return inWords(kDifficulties);
}

std::vector<Sort> offeredSorts(const APIManager& manager) {
    std::span<const Sort> sorts = kPopupSorts;
    if (isDictionary(manager)) {
        // Catalogue 0 holds the words and gets four orders; the others get the two by date.
        sorts = std::span(kExactSorts).last(manager.getCurrentCatalog() == 0 ? kWordSorts : kPhraseSorts);
    }
    return {sorts.begin(), sorts.end()};
}

Sort currentSort(const APIManager& manager) {
    std::span<const Sort> sorts = kButtonSorts;
    if (isDictionary(manager)) sorts = kExactSorts;
    // In the dictionary AlphabetDescending finds its own row. Elsewhere the table has no such row,
    // and the button shows the first one, the rating.
    const auto found = std::ranges::find(sorts, manager.getCurrentSort(), &Sort::order);
    return found == sorts.end() ? sorts.front() : *found;
}

}  // namespace zorvic::FilterOptions
