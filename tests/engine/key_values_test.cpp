/*
 * Checks that stored settings come back after a reload with their kind and exact value, that a
 * damaged file gives defaults until it is written anew, and that parallel writers do not lose each
 * other's keys.
 */
#include "engine/storage/key_values.h"

#include <thread>

#include "support/engine_test.h"

namespace zorvic {
namespace {

using KeyValuesTest = EngineTest;
using KeyValuesThreads = EngineTest;

TEST_F(KeyValuesTest, EveryKindSurvivesARestart) {
    KeyValues::setString("", "пусто\n\"\xff");
    KeyValues::setInt("count", -7);
    KeyValues::setFloat("speed", 0.1f);
    KeyValues::setBool("sound", false);
    KeyValues::setInt("gone", 1);
    KeyValues::remove("gone");
    KeyValues::reload();

    EXPECT_EQ(KeyValues::getString(""), "пусто\n\"\xff");
    EXPECT_EQ(KeyValues::getInt("count"), -7);
    EXPECT_EQ(KeyValues::getFloat("speed"), 0.1f);
    EXPECT_FALSE(KeyValues::getBool("sound", true));
    EXPECT_FALSE(KeyValues::has("gone"));
    // A key that holds another kind gives the fallback, not a converted "-7".
    EXPECT_EQ(KeyValues::getString("count", "other kind"), "other kind");
}

TEST_F(KeyValuesTest, DamagedFileReadsAsEmptyAndIsWrittenAnew) {
    // The first text is cut off after a readable count of 3, yet the result is the default 9, so
    // nothing is salvaged from it.
    for (const char* damaged : {R"({"count": 3)", "[1]", ""}) {
        files::write(writable.path() + "settings.json", damaged);
        KeyValues::reload();
        EXPECT_EQ(KeyValues::getInt("count", 9), 9);
        KeyValues::setInt("count", 4);
        KeyValues::reload();
        EXPECT_EQ(KeyValues::getInt("count"), 4);
    }
}

TEST_F(KeyValuesThreads, WritersLoseNothing) {
    constexpr int kWriters = 8;
    {
        // The block ends before the reload because the destructor of each jthread joins it, so all
        // eight writes are done by then.
        std::vector<std::jthread> writers;
        for (int n = 0; n < kWriters; ++n) writers.emplace_back([n] { KeyValues::setInt(std::to_string(n), n); });
    }
    KeyValues::reload();
    for (int n = 0; n < kWriters; ++n) EXPECT_EQ(KeyValues::getInt(std::to_string(n), -1), n);
}

}  // namespace
}  // namespace zorvic
