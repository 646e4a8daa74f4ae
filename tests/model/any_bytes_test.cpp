/*
 * Feeds the fuzzer's entry point with the stored corpus, whole and damaged, and with texts that
 * are no JSON object. Surviving is the test; the second one also expects default records.
 */
#include <filesystem>

#include "base/files.h"
#include "model/content/video_exercise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace zorvic::ZorvicStructs {
namespace {

void feed(std::string_view bytes) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

TEST(AnyBytes, TheCorpusIsSurvivedWithAnyByteDamaged) {
    int cases = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ZORVIC_CORPUS_DIR)) {
        const std::string text = files::read(entry.path()).value();
        feed(text);
        // The byte 0xff occurs nowhere in valid UTF-8.
        for (size_t at = 0; at < text.size(); ++at) feed(std::string(text).replace(at, 1, "\xff"));
        ++cases;
    }
    // An empty folder would otherwise pass.
    EXPECT_GT(cases, 0);
}

TEST(AnyBytes, WhatIsNoObjectGivesTheDefaultRecord) {
    // Nesting this deep would exhaust the stack of a parser that recurses without a limit.
    const std::string deep = R"({"id":1,"data":)" + std::string(500'000, '[') + std::string(500'000, ']') + "}";
    for (const std::string& text : std::vector<std::string>{"", "{", R"({"id":1} word)", "[1]", deep}) {
        feed(text);
        EXPECT_EQ(ViriruvuruzStructs::parseViriruvuruz(text).id, -1) << text.substr(0, 20);
    }
}

}  // namespace
}  // namespace zorvic::ZorvicStructs
