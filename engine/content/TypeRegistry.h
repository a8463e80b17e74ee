#pragma once

#include "engine/content/FieldLimits.h"
#include "engine/content/Value.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class LoadContext;
class Object;
struct FieldCodec;

struct FieldInfo {
    std::string name;
    std::function<void*(void*)> access;  // owner (as registered) -> member
    const FieldCodec* codec = nullptr;
    FieldLimits limits;
    // Refuses a value read past the limits; null for a field without any.
    void (*check)(const void* member, const FieldLimits& limits, const LoadContext& ctx) = nullptr;
};

// How a wired method's parameter is given as a constant in content.
struct ParamInfo {
    enum class Kind { Bool, Int, Float, String, Object } kind = Kind::Int;
    bool asset = false;                        // an asset path rather than an object id
    std::function<bool(Object*)> accepts;      // for Kind::Object
    std::type_index type = typeid(void);
};

struct MethodInfo {
    std::string name;
    std::vector<ParamInfo> params;
    std::function<void(Object&, std::span<const Value>)> invoke;
};

// What the loader knows of a component, asset or plain struct type: its name, how to make one,
// its fields by name and the methods content may wire to.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<std::type_index> bases;
    std::function<std::unique_ptr<Object>()> create;  // null for abstract types and structs
    std::function<bool(const Object&)> isInstance;
    bool isComponent = false;
    bool isAsset = false;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    // Checks a whole value once its fields are set and its references resolved; fails through
    // ctx. Null when the fields' own limits say all.
    std::function<void(const void* owner, LoadContext& ctx)> validate;

    // Looks through the bases too.
    const FieldInfo* FindField(const std::string& fieldName) const;
    const MethodInfo* FindMethod(const std::string& methodName) const;
    bool IsA(const TypeInfo& other) const;
    // Runs the bases' validate hooks, then this type's own.
    void Validate(const void* owner, LoadContext& ctx) const;
};

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    TypeInfo& Add(std::string name, std::type_index type);
    const TypeInfo* Find(const std::string& name) const;
    const TypeInfo* Find(std::type_index type) const;
    // The registered type of an object's most derived class, or null.
    const TypeInfo* TypeOf(const Object& object) const;
    // The name content knows a type by ("GameObject" for scene objects); empty for a type it
    // cannot name.
    std::string NameOf(std::type_index type) const;

private:
    std::vector<std::unique_ptr<TypeInfo>> _types;
};

}  // namespace engine
