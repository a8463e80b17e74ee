#include "engine/bt/Blackboard.h"

#include <functional>

namespace engine {

VariableBase& Blackboard::Add(std::string name, const VariableType& type) {
    const size_t hash = std::hash<std::string_view>{}(name);
    _entries.push_back({hash, std::move(name), type.Create()});
    return *_entries.back().variable;
}

VariableBase* Blackboard::Find(std::string_view name) const {
    const size_t hash = std::hash<std::string_view>{}(name);
    for (const Entry& entry : _entries) {
        if (entry.hash == hash && entry.name == name) return entry.variable.get();
    }
    return nullptr;
}

}  // namespace engine
