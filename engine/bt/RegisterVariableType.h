#pragma once

#include "engine/bt/Variable.h"
#include "engine/bt/VariableType.h"
#include "engine/content/Asset.h"
#include "engine/content/FieldCodec.h"

#include <string>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {
template <class T>
constexpr bool IsTreeConstant() {
    if constexpr (std::is_pointer_v<T>) {
        return std::is_base_of_v<Asset, std::remove_cv_t<std::remove_pointer_t<T>>>;
    } else {
        return std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
               std::is_same_v<T, std::string> || std::is_same_v<T, Vector3> || std::is_same_v<T, Quaternion> ||
               std::is_enum_v<T>;
    }
}
template <class T>
struct TreeConstantOf : std::bool_constant<IsTreeConstant<T>()> {};
template <class T>
struct TreeConstantOf<std::vector<T>> : TreeConstantOf<T> {};
}  // namespace detail

// Value types a tree file may give as a constant: the plain ones the content codecs read, a
// definition by its path (a tree that searches for food bowls names their definitions), and
// lists of either.
template <class T>
concept TreeConstant = detail::TreeConstantOf<T>::value;

// Registers a tree variable kind under a content name, e.g. RegisterVariableType<float>("SharedFloat");
// a second call with the same name changes nothing.
template <class T>
const VariableType& RegisterVariableType(const char* name) {
    if (const VariableType* known = VariableTypes::Instance().Find(std::string(name))) return *known;
    VariableType type;
    type.name = name;
    type.type = typeid(T);
    type.create = [](const VariableType& kind) -> std::unique_ptr<VariableBase> {
        return std::make_unique<Variable<T>>(kind);
    };
    if constexpr (TreeConstant<T>) {
        type.read = [](VariableBase& variable, const Json& value, LoadContext& ctx) {
            Codec<T>::Get().read(variable.As<T>(), value, ctx);
        };
    }
    type.dump = [](const VariableBase& variable) { return DumpValue(*variable.As<T>()); };
    return VariableTypes::Instance().Add(std::move(type));
}

}  // namespace engine
