// The feed: the newest lessons of every kind that the site offers.
#include <algorithm>
#include <array>

#include "service/frame/site.h"
#include "service/routes/features.h"
#include "service/state/users.h"

namespace zorvic::service {
namespace {

// The order decides ties: entries with equal timestamps stay in the order of this list.
constexpr const char* kKinds[] = {"viriruvuruz", "grammar", "vitamin", "podcast", "writing"};
constexpr int64_t kDefaultCount = 20;

// The Russian names are in the genitive, as they have to be after a day number. Both lists start
// at index 0 for January.
constexpr std::array kRussianMonths = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                       "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
constexpr std::array kEnglishMonths = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

/// "3 декабря", or "December 3" in any other language.
std::string dayText(int64_t timestamp, bool inRussian) {
    // The date is the part before the space, in the order year, month, day. For 2024-12-03,
    // date[1] is 12, which gives index 11, and date[2] becomes the number 3, so the leading zero
    // is dropped.
    const std::vector<std::string> date = split(split(dateTimeText(timestamp), ' ').front(), '-');
    const size_t month = static_cast<size_t>(*parseInteger(date[1]) - 1);
    const std::string day = std::to_string(*parseInteger(date[2]));
    // The brackets matter: the space is joined to the day first, which gives a std::string.
    // Without them two character pointers would be added, which does not compile.
    return inRussian ? day + " " + kRussianMonths[month] : kEnglishMonths[month] + (" " + day);
}

/// Catalogue records name it in one of two ways.
int64_t publishedAt(const Value& preview) {
    // Taking the larger one relies on a missing field reading as 0. A record with neither field
    // gets 0 and sorts to the end of the feed.
    return std::max(preview["post_date_ts"].integer(), preview["pub_date_timestamp"].integer());
}

Reply newPosts(Call& call) {
    const int64_t count = call.integer("count", kDefaultCount);
    if (count < 0) throw Refusal{kBadRequest, "negative count"};
    // The guest is tested first, so the account is loaded only for a signed-in user. Guests get
    // Russian dates.
    const bool inRussian = call.userOrGuest() == kGuest || loadUser(call.db, call.user()).language == "ru";

    Array entries;
    for (const char* type : kKinds) {
        const auto kind = call.site.contentKinds.find(type);
        // A kind that no feature has registered is left out, so the feed works with whichever of
        // them are present.
        if (kind == call.site.contentKinds.end()) continue;
        for (const std::string& id : kind->second.ids) {
            const Value preview = kind->second.preview(call, id);
            entries.push_back(Object{{"type", type},
                                     {"pub_date", dayText(publishedAt(preview), inRussian)},
                                     {"pub_date_timestamp", publishedAt(preview)},
                                     {"data", preview}});
        }
    }
    // std::greater puts the newest first, and the stable sort keeps equal timestamps in the order
    // in which they were gathered.
    std::ranges::stable_sort(entries, std::greater(),
                             [](const Value& entry) { return entry["pub_date_timestamp"].integer(); });
    // The cut to count comes after the sort. Cutting earlier would favour the first kinds in the
    // list over newer posts of the later ones.
    return Page{.count = count}.of(entries);
}

}  // namespace

void addFeed(Site& site) {
    site.get("/api/posts/new_posts.php", newPosts);
}

}  // namespace zorvic::service
