/*
 * Keeps variables and their name hashes in two parallel lists that must grow together.
 */
#include "engine/bt/Blackboard.h"

#include <functional>

namespace engine {

VariableBase& Blackboard::Add(std::string name, const VariableType& type) {
    _hashes.push_back(std::hash<std::string_view>{}(name));
    _entries.push_back({std::move(name), type.Create()});
    return *_entries.back().variable;
}

VariableBase* Blackboard::Find(std::string_view name) const {
    const size_t hash = std::hash<std::string_view>{}(name);
    for (size_t i = 0; i < _hashes.size(); ++i) {
        // The name is compared too, since different names can share a hash; among duplicates the
        // first added wins.
        if (_hashes[i] == hash && _entries[i].name == name) return _entries[i].variable.get();
    }
    return nullptr;
}

}  // namespace engine
