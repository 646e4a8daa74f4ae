#pragma once

namespace zorvic {

// What became of a link into the app.
struct LinkResult {
    // It led to content.
    bool opened = false;
    // It was dealt with, and must not be opened elsewhere.
    bool handled = false;

    bool operator==(const LinkResult&) const = default;

    static const LinkResult Opened, Handled, NotHandled;
};

inline constexpr LinkResult LinkResult::Opened{true, true};
inline constexpr LinkResult LinkResult::Handled{false, true};
inline constexpr LinkResult LinkResult::NotHandled{false, false};

}  // namespace zorvic
