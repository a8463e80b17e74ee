#pragma once

#include "engine/bt/TransformRef.h"
#include "engine/content/Asset.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {
// The object's path in its scene, a component's as its object's, an asset's by its path.
nlohmann::ordered_json DumpObjectName(const Object* object);
}  // namespace detail

// How the dump shows a variable's value: plain values as themselves, objects by path (null once
// destroyed), lists element by element. A game type outside these shows as its kind's name.
template <class T>
nlohmann::ordered_json DumpValue(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return {value.x, value.y, value.z};
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        const Vector3 euler = value.EulerAngles();
        return {euler.x, euler.y, euler.z};
    } else if constexpr (std::is_same_v<T, TransformRef>) {
        const Transform* transform = value.Get();
        return detail::DumpObjectName(transform ? &transform->Owner() : nullptr);
    } else if constexpr (requires { value.Get(); }) {
        return detail::DumpObjectName(value.Get());
    } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<T>>>) {
        return detail::DumpObjectName(value);
    } else if constexpr (requires { value.begin(); value.end(); }) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& element : value) list.push_back(DumpValue(element));
        return list;
    } else if constexpr (requires { static_cast<bool>(value); }) {
        return static_cast<bool>(value) ? nlohmann::ordered_json("set") : nlohmann::ordered_json(nullptr);
    } else {
        return "(value)";
    }
}

}  // namespace engine
