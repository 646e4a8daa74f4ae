#pragma once

// What the benchmarks' service offers beyond the sample course.

#include <cstdint>

namespace zorvic::bench {

constexpr int kCatalogueCards = 1000;
constexpr const char* kLargeFilePath = "/large.bin";
constexpr int64_t kLargeFileBytes = 200 << 20;

}  // namespace zorvic::bench
