#pragma once

#include "engine/content/Json.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class LoadContext;
class VariableBase;

// A kind of tree variable as content names it ("SharedFloat", "SharedPet"...): how to make one,
// how to read a constant of it from a tree file, and how the dump shows its value.
struct VariableType {
    std::string name;
    std::type_index type = typeid(void);
    std::unique_ptr<VariableBase> (*create)(const VariableType&) = nullptr;
    // Null for kinds that only code can fill (objects, callbacks).
    void (*read)(VariableBase& variable, const Json& value, LoadContext& ctx) = nullptr;
    nlohmann::ordered_json (*dump)(const VariableBase& variable) = nullptr;

    std::unique_ptr<VariableBase> Create() const { return create(*this); }
};

// Every variable kind the trees may declare. Several names may share one value type.
class VariableTypes {
public:
    static VariableTypes& Instance();

    const VariableType& Add(VariableType type);
    const VariableType* Find(const std::string& name) const;
    // The first kind registered for a value type, or null.
    const VariableType* Find(std::type_index type) const;
    // The kind's name for messages, or "an unregistered kind".
    std::string NameOf(std::type_index type) const;

private:
    std::vector<std::unique_ptr<VariableType>> _types;
};

}  // namespace engine
