#pragma once

#include <any>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace zorvic {

// The arguments of a screen, in boxes that own them:  pushScene(SceneType::Comments, {id, 3, CommentType::Grammar}).
// Every text travels as a std::string and every enumerator as an int, so a caller need not know the screen's types.
class SceneArgs {
public:
    SceneArgs() = default;
    template <class... Values>
    SceneArgs(const Values&... values) : _boxes{box(values)...} {}

    // An argument that is missing or of another type gives the default, which for an optional is nothing.
    template <class T>
    T get(size_t index) const {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(get<int>(index));
        } else if constexpr (kIsOptional<T>) {
            using Value = typename T::value_type;
            return find<std::conditional_t<std::is_enum_v<Value>, int, Value>>(index) ? T(get<Value>(index)) : T();
        } else {
            const T* value = find<T>(index);
            return value ? *value : T{};
        }
    }

private:
    template <class T>
    static constexpr bool kIsOptional = std::is_convertible_v<std::nullopt_t, T> && !std::is_same_v<T, std::any>;

    template <class T>
    const T* find(size_t index) const {
        return index < _boxes.size() ? std::any_cast<T>(&_boxes[index]) : nullptr;
    }

    template <class T>
    static std::any box(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(value);
        } else if constexpr (std::is_constructible_v<std::string, const T&>) {
            return std::string(value);
        } else {
            static_assert(!std::is_pointer_v<T>, "a screen owns its arguments");
            return value;
        }
    }

    std::vector<std::any> _boxes;
};

}  // namespace zorvic
