#pragma once

// How every screen is made, so that none needs a `create` of its own. A screen with arguments declares one public
// `bool initAdditionalParams(...)`, and the boxes are opened into its parameters, in order.

#include <utility>

#include "engine/scene/ref.h"
#include "ui/navigation/scene_args.h"
#include "ui/navigation/scene_type.h"

namespace zorvic {

template <class Screen>
concept TakesSceneArgs = requires {
    &Screen::initAdditionalParams;
};

template <class Screen, class Owner, class... Params>
bool passSceneArgs(Screen* screen, bool (Owner::*initialise)(Params...), const SceneArgs& args) {
    return [&]<size_t... Index>(std::index_sequence<Index...>) {
        return (screen->*initialise)(args.get<std::remove_cvref_t<Params>>(Index)...);
    }
    (std::index_sequence_for<Params...>{});
}

// Null when a step fails. The screen goes at the end of the frame unless it is shown.
template <class Screen>
Screen* createScene(SceneType type, [[maybe_unused]] const SceneArgs& args = {}) {
    Screen* screen = autorelease(new Screen());
    screen->initParams(type);
    if constexpr (TakesSceneArgs<Screen>) {
        if (!passSceneArgs(screen, &Screen::initAdditionalParams, args)) return nullptr;
    }
    return screen->init() ? screen : nullptr;
}

}  // namespace zorvic
