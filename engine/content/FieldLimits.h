#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class LoadContext;

// What content may set a field to beyond what its type allows: a range for numbers (each
// component of a vector or colour, each element of a list) and, for text, a set of names.
struct FieldLimits {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool aboveMin = false;  // the least value itself is refused too (a mass, a clip distance)
    // Text: what a name must be ("agent type") and whether a name is one. The content being
    // loaded is handed in for choices that are files under it.
    std::string choiceNoun;
    std::function<bool(std::string_view name, const LoadContext& ctx)> isChoice;
};

namespace content {
void CheckRange(double value, const FieldLimits& limits, const LoadContext& ctx);
void CheckChoice(const std::string& name, const FieldLimits& limits, const LoadContext& ctx);
// Choices that are files: a path under the content being loaded, and a scene by its name.
bool IsContentFile(std::string_view path, const LoadContext& ctx);
bool IsScene(std::string_view sceneName, const LoadContext& ctx);
}  // namespace content

// How limits apply to a field's value, for the value types that can have them.
template <class V>
struct LimitCheck {
    static constexpr bool SUPPORTED = std::is_arithmetic_v<V> || std::is_enum_v<V> || std::is_same_v<V, Vector2> ||
                                      std::is_same_v<V, Vector3> || std::is_same_v<V, Color> ||
                                      std::is_same_v<V, std::string>;

    static void Check(const void* member, const FieldLimits& limits, const LoadContext& ctx) {
        const V& value = *static_cast<const V*>(member);
        if constexpr (std::is_arithmetic_v<V>) {
            content::CheckRange(static_cast<double>(value), limits, ctx);
        } else if constexpr (std::is_enum_v<V>) {
            content::CheckRange(static_cast<double>(static_cast<std::underlying_type_t<V>>(value)), limits, ctx);
        } else if constexpr (std::is_same_v<V, Vector2>) {
            for (const float c : {value.x, value.y}) content::CheckRange(c, limits, ctx);
        } else if constexpr (std::is_same_v<V, Vector3>) {
            for (const float c : {value.x, value.y, value.z}) content::CheckRange(c, limits, ctx);
        } else if constexpr (std::is_same_v<V, Color>) {
            for (const float c : {value.r, value.g, value.b, value.a}) content::CheckRange(c, limits, ctx);
        } else {
            content::CheckChoice(value, limits, ctx);
        }
    }
};

template <class E>
struct LimitCheck<std::vector<E>> {
    static constexpr bool SUPPORTED = LimitCheck<E>::SUPPORTED;

    static void Check(const void* member, const FieldLimits& limits, const LoadContext& ctx) {
        for (const E& element : *static_cast<const std::vector<E>*>(member)) {
            LimitCheck<E>::Check(&element, limits, ctx);
        }
    }
};

}  // namespace engine
