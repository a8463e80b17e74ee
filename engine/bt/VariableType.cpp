/*
 * Keeps the process-wide list of variable kinds and finds them by name or value type in
 * registration order, each kind in its own allocation so that references returned by Add survive
 * growth of the vector.
 */
#include "engine/bt/VariableType.h"

#include "engine/bt/Variable.h"

#include <algorithm>
#include <cassert>

namespace engine {

VariableTypes& VariableTypes::Instance() {
    static VariableTypes types;
    return types;
}

const VariableType& VariableTypes::Add(VariableType type) {
    // Compiled out under NDEBUG, where a repeated name is stored but lookups by name keep
    // returning the first.
    assert(Find(type.name) == nullptr && "a variable kind is registered once");
    _types.push_back(std::make_unique<VariableType>(std::move(type)));
    return *_types.back();
}

const VariableType* VariableTypes::Find(const std::string& name) const {
    const auto it = std::find_if(_types.begin(), _types.end(), [&](const auto& t) { return t->name == name; });
    return it == _types.end() ? nullptr : it->get();
}

const VariableType* VariableTypes::Find(std::type_index type) const {
    const auto it = std::find_if(_types.begin(), _types.end(), [&](const auto& t) { return t->type == type; });
    return it == _types.end() ? nullptr : it->get();
}

std::string VariableTypes::NameOf(std::type_index type) const {
    const VariableType* found = Find(type);
    return found ? found->name : "an unregistered kind";
}

}  // namespace engine
