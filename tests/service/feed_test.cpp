/*
 * Drives the feed and lesson routes through in-process devices and compares what different
 * sessions get back. Each device carries its session in its cookies, so several users can ask one
 * site and must see their own marks, dates and refusals. The full lesson list serves as the
 * reference for the feed's lesson entry and for the lesson pages.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "service/service_fixture.h"

namespace zorvic::service {
namespace {

using testing::HasSubstr;
using FeedRoutes = ServiceTest;

const std::string kFeed = "/api/posts/new_posts.php?count=";
const std::string kLessons = "/api/vitamin/vitamin.php?full";

// Reads just the first lesson listed, so a caller must mark that one, here 5001, to see a change.
bool isFirstLessonShown(Device& device) {
    return device.json(kLessons).elements().front()["is_shown"].flag();
}

TEST_F(FeedRoutes, TheFeedMixesTheKindsNewestFirstWithDatesInTheUsersLanguage) {
    const Array entries = signedIn("demo@example.com").json(kFeed + "20").elements();
    ASSERT_EQ(entries.size(), 20u);
    // With `std::greater` and the timestamp projection, equal neighbours count as sorted, so
    // entries published in the same second pass.
    EXPECT_TRUE(std::ranges::is_sorted(entries, std::greater(),
                                       [](const Value& entry) { return entry["pub_date_timestamp"].integer(); }));
    EXPECT_EQ(entries[0]["type"].text(), "viriruvuruz");
    EXPECT_EQ(entries[0]["pub_date"].text(), "15 декабря");
    EXPECT_EQ(entries[1]["type"].text(), "vitamin");
    EXPECT_EQ(entries[1]["data"].toJson(), guest.json(kLessons).elements().front().toJson());

    Device english(site);
    english.signIn("new@example.com", "demo", "en");
    EXPECT_EQ(english.json(kFeed + "1").elements().at(0)["pub_date"].text(), "December 15");
    EXPECT_EQ(guest.send(kFeed + "-1").status, kBadRequest);
}

TEST_F(FeedRoutes, AShownMarkBelongsToItsUserAndCanBeTakenBack) {
    Device demo = signedIn("demo@example.com");
    Device other = signedIn("new@example.com");
    demo.json("/api/vitamin/vitamin_showed.php?vit_id=5001");
    EXPECT_TRUE(isFirstLessonShown(demo));
    EXPECT_FALSE(isFirstLessonShown(other));
    demo.json("/api/vitamin/vitamin_unshowed.php?vit_id=5001");
    EXPECT_FALSE(isFirstLessonShown(demo));

    // The refusals differ in cause: a signed-in user names an id that is not found, while the
    // guest names the id that worked above but has no session.
    EXPECT_EQ(demo.send("/api/vitamin/vitamin_showed.php?vit_id=1001").status, kNotFound);
    EXPECT_EQ(guest.send("/api/vitamin/vitamin_showed.php?vit_id=5001").status, kUnauthorized);
}

TEST_F(FeedRoutes, EveryLessonHasItsPage) {
    const Array lessons = guest.json(kLessons).elements();
    // An empty list would let the loop below pass without looking at a single page.
    ASSERT_FALSE(lessons.empty());
    for (const Value& lesson : lessons) {
        // The title is escaped before the search because the page holds it as HTML, where an
        // ampersand reads `&amp;`.
        EXPECT_THAT(guest.send(lesson["vit_url"].text()).body, HasSubstr(htmlEscaped(lesson["vit_title"].text())));
    }
    EXPECT_EQ(guest.send("/vitamin/1").status, kNotFound);
}

}  // namespace
}  // namespace zorvic::service
