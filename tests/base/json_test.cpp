/*
 * Pins down how strictly JSON is parsed and read, and what editing does to the rest of a document.
 * Reads through a view leave the target alone when the type does not fit.
 */
#include "base/json.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zorvic {
namespace {

TEST(Json, TypesAreStrict) {
    // The name "int" occurs twice and the first value, 5, counts. The number under "big" is one
    // more than a 32-bit int holds.
    const JsonValue json = JsonValue::parseOrNull(
        R"({"int":5,"fraction":5.0,"text":"5","big":2147483648,"flag":true,"cut":"a\u0000b","int":6,"null":null})");
    int number = -1;
    for (const char* name : {"fraction", "text", "big", "flag", "missing"}) {
        EXPECT_FALSE(json.view().read(name, number)) << name;
    }
    EXPECT_EQ(number, -1);
    EXPECT_EQ(json["int"].asInt(), 5);
    EXPECT_FALSE(json["int"].isFraction());
    EXPECT_EQ(json["cut"].asString(), "a");
    // Steps into something that is not there give null instead of failing, so chains need no
    // checks between them.
    EXPECT_TRUE(json["int"]["deeper"].at(3).isNull());
    EXPECT_TRUE(json.view().has("null"));
}

TEST(Json, RejectsWhatIsNotOneDocument) {
    // The brackets are balanced, so it is the depth that gets this text refused.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    for (const char* text : {"", "{", "{} x", "[1,]", "NaN", "1e999", "1,2", deep.c_str()}) {
        EXPECT_FALSE(JsonValue::parse(text)) << std::string(text).substr(0, 10);
    }
}

TEST(Json, ReadsTheTextUpToItsEndOrItsFirstNul) {
    using namespace std::string_view_literals;
    // A view into longer text, and text with something after a NUL.
    for (std::string_view text : {"[7] x"sv.substr(0, 3), "[7]\0 x"sv}) {
        const auto json = JsonValue::parse(text);
        ASSERT_TRUE(json) << text.size();
        EXPECT_EQ(json->view().at(0).asInt(), 7);
    }
    // The closing bracket lies just behind the view, and reading past the end would wrongly find
    // it.
    EXPECT_FALSE(JsonValue::parse("[7] x"sv.substr(0, 2)));
}

TEST(Json, EditsKeepTheOrderAndTheRest) {
    // The value of "c" is the largest unsigned 64-bit number, which would lose digits as a double.
    JsonValue json = JsonValue::parseOrNull(R"({"b":1,"a":[0.5,"я\n"],"c":18446744073709551615,"d":{}})");
    json.set("b", "one");
    json.find("a")->push(JsonValue::object({{"x", true}}));
    json.erase("d");
    EXPECT_EQ(json.toString(), R"({"b":"one","a":[0.5,"я\n",{"x":true}],"c":18446744073709551615})");
}

}  // namespace
}  // namespace zorvic
