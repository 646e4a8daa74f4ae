#pragma once

#include <functional>
#include <map>
#include <string>

namespace zorvic {

class Layout;

// A page of the gallery that shows widgets which no screen uses yet. Define one as a constant in showcase/; `open NAME`
// then calls `fill` with an empty white page that covers the screen.
struct Showcase {
    using Fill = std::function<void(Layout* page)>;

    Showcase(const std::string& name, Fill fill) { pages()[name] = std::move(fill); }
    static std::map<std::string, Fill>& pages() {
        static std::map<std::string, Fill> all;
        return all;
    }
};

}  // namespace zorvic
