/*
 * Stores one TypeInfo per registered type and finds it by content name, by C++ type or by an
 * object's dynamic type. A TypeInfo holds its bases only as type indexes, so the member searches,
 * Validate and IsA go back through the registry to reach each one. A base that is not registered
 * is passed over without an error.
 */
#include "engine/content/TypeRegistry.h"

#include "engine/object/GameObject.h"

#include <cassert>
#include <typeinfo>

namespace engine {

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(std::string name, std::type_index type) {
    assert(Find(name) == nullptr && "a type name is registered once");
    // Each entry has its own allocation, so TypeInfo pointers handed out earlier stay valid when
    // the vector grows.
    _types.push_back(std::make_unique<TypeInfo>());
    TypeInfo& info = *_types.back();
    info.name = std::move(name);
    info.type = type;
    return info;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    for (const auto& type : _types) {
        if (type->name == name) return type.get();
    }
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    for (const auto& info : _types) {
        if (info->type == type) return info.get();
    }
    return nullptr;
}

const TypeInfo* TypeRegistry::TypeOf(const Object& object) const { return Find(std::type_index(typeid(object))); }

std::string TypeRegistry::NameOf(std::type_index type) const {
    if (type == typeid(GameObject)) return "GameObject";
    const TypeInfo* info = Find(type);
    return info ? info->name : std::string();
}

const FieldInfo* TypeInfo::FindField(const std::string& fieldName) const {
    // The type's own fields come first and hide a base's field of the same name; bases are then
    // searched depth first, in the order they were declared.
    for (const FieldInfo& field : fields) {
        if (field.name == fieldName) return &field;
    }
    for (const std::type_index base : bases) {
        if (const TypeInfo* info = TypeRegistry::Instance().Find(base)) {
            if (const FieldInfo* found = info->FindField(fieldName)) return found;
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& methodName) const {
    for (const MethodInfo& method : methods) {
        if (method.name == methodName) return &method;
    }
    for (const std::type_index base : bases) {
        if (const TypeInfo* info = TypeRegistry::Instance().Find(base)) {
            if (const MethodInfo* found = info->FindMethod(methodName)) return found;
        }
    }
    return nullptr;
}

void TypeInfo::Validate(const void* owner, LoadContext& ctx) const {
    // Bases go first, so a type's own check runs after theirs.
    for (const std::type_index base : bases) {
        if (const TypeInfo* info = TypeRegistry::Instance().Find(base)) info->Validate(owner, ctx);
    }
    if (validate) validate(owner, ctx);
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Compares addresses, not names, so both sides must be entries of the registry.
    if (&other == this) return true;
    for (const std::type_index base : bases) {
        const TypeInfo* info = TypeRegistry::Instance().Find(base);
        if (info && info->IsA(other)) return true;
    }
    return false;
}

}  // namespace engine
