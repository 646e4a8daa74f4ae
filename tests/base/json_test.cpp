#include "base/json.h"

#include <gtest/gtest.h>

namespace zorvic {
namespace {

TEST(Json, TypesAreStrict) {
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
    EXPECT_TRUE(json["int"]["deeper"].at(3).isNull());
    EXPECT_TRUE(json.view().has("null"));
}

TEST(Json, RejectsWhatIsNotOneDocument) {
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    for (const char* text : {"", "{", "{} x", "[1,]", "NaN", "1e999", "1,2", deep.c_str()}) {
        EXPECT_FALSE(JsonValue::parse(text)) << std::string(text).substr(0, 10);
    }
}

TEST(Json, EditsKeepTheOrderAndTheRest) {
    JsonValue json = JsonValue::parseOrNull(R"({"b":1,"a":[0.5,"я\n"],"c":18446744073709551615,"d":{}})");
    json.set("b", "one");
    json.find("a")->push(JsonValue::object({{"x", true}}));
    json.erase("d");
    EXPECT_EQ(json.toString(), R"({"b":"one","a":[0.5,"я\n",{"x":true}],"c":18446744073709551615})");
}

}  // namespace
}  // namespace zorvic
