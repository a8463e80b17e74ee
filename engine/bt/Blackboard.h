#pragma once

#include "engine/bt/Variable.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named variables of one tree instance, in declaration order. Variables never move once
// added, so inputs may keep pointers to them.
class Blackboard {
public:
    // A new variable holding its kind's default value.
    VariableBase& Add(std::string name, const VariableType& type);
    VariableBase* Find(std::string_view name) const;

    size_t Count() const { return _entries.size(); }
    const std::string& NameAt(size_t index) const { return _entries[index].name; }
    const VariableBase& At(size_t index) const { return *_entries[index].variable; }

private:
    struct Entry {
        std::string name;
        std::unique_ptr<VariableBase> variable;
    };
    std::vector<Entry> _entries;
    // The names' hashes, side by side: code looks names up every frame.
    std::vector<size_t> _hashes;
};

}  // namespace engine
