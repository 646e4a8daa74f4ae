#pragma once

// The numbered items that store_writer stores, and that the tests look for afterwards.

#include <string>

namespace zorvic::items {

constexpr int kLearner = 15;
constexpr int kPerRound = 3;
constexpr const char* kFeedbackPath = "/feedback";

// No name is a part of another.
inline std::string name(int number) {
    return "item-" + std::to_string(number) + ".";
}

inline std::string text(int number) {
    return name(number) + " Текст до самого конца.";
}

}  // namespace zorvic::items
