/*
 * Translates between screen types and their names in both directions, by a linear search of one
 * table that is expanded from the same list as the enum.
 */
#include "ui/navigation/scene_type.h"

#include <utility>

namespace zorvic {
namespace {

// None is declared outside the list and has no row, so its name comes out empty.
constexpr std::pair<SceneType, std::string_view> kNames[] = {
#define SCENE_TYPE(name, number) {SceneType::name, #name},
#include "ui/navigation/scene_types.inc"
#undef SCENE_TYPE
};

}  // namespace

std::string_view sceneTypeName(SceneType type) {
    for (const auto& [known, name] : kNames) {
        if (known == type) return name;
    }
    return {};
}

std::optional<SceneType> sceneTypeNamed(std::string_view name) {
    for (const auto& [type, known] : kNames) {
        if (known == name) return type;
    }
    return std::nullopt;
}

}  // namespace zorvic
