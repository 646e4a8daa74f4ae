#pragma once

// The names of the screens; the list is in scene_types.inc. A type has a screen once its feature has registered one.

#include <optional>
#include <string_view>

namespace zorvic {

enum class SceneType {
    None = 0,
#define SCENE_TYPE(name, number) name = (number),
#include "ui/navigation/scene_types.inc"
#undef SCENE_TYPE
};

// The enumerator's name, such as "VideoCatalogue"; empty for a number that names no screen.
std::string_view sceneTypeName(SceneType type);
std::optional<SceneType> sceneTypeNamed(std::string_view name);

}  // namespace zorvic
