#include "engine/bt/Blackboard.h"

namespace engine {

VariableBase& Blackboard::Add(std::string name, const VariableType& type) {
    _entries.push_back({std::move(name), type.Create()});
    return *_entries.back().variable;
}

VariableBase* Blackboard::Find(std::string_view name) const {
    for (const Entry& entry : _entries) {
        if (entry.name == name) return entry.variable.get();
    }
    return nullptr;
}

}  // namespace engine
