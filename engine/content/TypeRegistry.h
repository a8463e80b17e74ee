#pragma once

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
};

// How a wired method's parameter is given as a constant in content.
struct ParamInfo {
    enum class Kind { Bool, Int, Float, String, Object } kind = Kind::Int;
    bool asset = false;                        // an asset path rather than an object id
    std::function<bool(Object*)> accepts;      // for Kind::Object
    std::string typeName;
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

    // Looks through the bases too.
    const FieldInfo* FindField(const std::string& fieldName) const;
    const MethodInfo* FindMethod(const std::string& methodName) const;
    bool IsA(const TypeInfo& other) const;
};

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    TypeInfo& Add(std::string name, std::type_index type);
    const TypeInfo* Find(const std::string& name) const;
    const TypeInfo* Find(std::type_index type) const;
    // The registered type of an object's most derived class, or null.
    const TypeInfo* TypeOf(const Object& object) const;

private:
    std::vector<std::unique_ptr<TypeInfo>> _types;
};

}  // namespace engine
