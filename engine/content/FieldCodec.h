#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Json.h"
#include "engine/content/LoadContext.h"
#include "engine/content/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <limits>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

// Reads one kind of field value from content. read throws through ctx.Fail on a bad value.
struct FieldCodec {
    const char* kind;
    void (*read)(void* member, const Json& value, LoadContext& ctx);
};

template <class V, class Enable = void>
struct Codec {
    static_assert(sizeof(V) == 0, "no content codec for this field type");
};

#define BW_DECLARE_CODEC(Type)             \
    template <>                            \
    struct Codec<Type> {                   \
        static const FieldCodec& Get();    \
    };
BW_DECLARE_CODEC(bool)
BW_DECLARE_CODEC(int)
BW_DECLARE_CODEC(float)
BW_DECLARE_CODEC(std::string)
BW_DECLARE_CODEC(Vector2)
BW_DECLARE_CODEC(Vector3)
BW_DECLARE_CODEC(Quaternion)
BW_DECLARE_CODEC(Color)
#undef BW_DECLARE_CODEC

// Non-template pieces the templates below share.
namespace content {
int ReadInt(const Json& value, LoadContext& ctx);
// A finite number within float's range.
float ReadFloat(const Json& value, LoadContext& ctx);
// A reference by id to an object or component in the same file; null leaves it empty.
void ReadReference(const Json& value, LoadContext& ctx, LoadContext::Resolver resolve,
                   LoadContext::Assign assign, std::type_index expected);
// An asset by path under content/; null gives null.
Asset* ReadAssetPath(const Json& value, LoadContext& ctx);
// Refuses an asset that is not of the field's type, naming both types.
[[noreturn]] void FailAssetType(const Asset& asset, std::type_index expected, const LoadContext& ctx);
// Reads each element of a list under its own index, as "_field[2]", in messages.
using ReadElement = void (*)(void* list, size_t i, const Json& value, LoadContext& ctx);
void ReadElements(const Json& value, LoadContext& ctx, size_t count, ReadElement read, void* list);
void RequireArray(const Json& value, LoadContext& ctx);
// Reads every member of a JSON object into the fields of a type; a member that names no field
// fails, unless it is one of the reserved keys.
void ReadFields(const TypeInfo& type, void* owner, const Json& object, LoadContext& ctx,
                std::initializer_list<const char*> reserved = {});
}  // namespace content

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static const FieldCodec& Get() {
        static const FieldCodec codec{"a whole number", [](void* m, const Json& v, LoadContext& ctx) {
                                          using U = std::underlying_type_t<E>;
                                          const int n = content::ReadInt(v, ctx);
                                          // A number the enum cannot hold would wrap round onto another value.
                                          const FieldLimits holdable{static_cast<double>(std::numeric_limits<U>::min()),
                                                                     static_cast<double>(std::numeric_limits<U>::max())};
                                          content::CheckRange(n, holdable, ctx);
                                          *static_cast<E*>(m) = static_cast<E>(n);
                                      }};
        return codec;
    }
};

template <class V>
struct Codec<std::vector<V>> {
    static const FieldCodec& Get() {
        static const FieldCodec codec{"a list", [](void* m, const Json& v, LoadContext& ctx) {
                                          content::RequireArray(v, ctx);
                                          auto& list = *static_cast<std::vector<V>*>(m);
                                          list.clear();
                                          list.resize(json::Size(v));
                                          // Deferred references keep element addresses: no resizing after this.
                                          content::ReadElements(
                                              v, ctx, list.size(),
                                              [](void* l, size_t i, const Json& element, LoadContext& c) {
                                                  auto& elements = *static_cast<std::vector<V>*>(l);
                                                  Codec<V>::Get().read(&elements[i], element, c);
                                              },
                                              &list);
                                      }};
        return codec;
    }
};

template <class T>
Object* ResolveAs(Object& object) {
    if (auto* typed = dynamic_cast<T*>(&object)) return typed;
    if constexpr (!std::is_same_v<T, GameObject>) {
        if (auto* go = dynamic_cast<GameObject*>(&object)) return dynamic_cast<Object*>(go->GetComponent<T>());
    }
    return nullptr;
}

template <class T>
struct Codec<Ref<T>> {
    static const FieldCodec& Get() {
        static const FieldCodec codec{"an object id", [](void* m, const Json& v, LoadContext& ctx) {
                                          auto* ref = static_cast<Ref<T>*>(m);
                                          content::ReadReference(
                                              v, ctx, &ResolveAs<T>,
                                              [ref](Object* o) { *ref = Ref<T>(dynamic_cast<T*>(o)); },
                                              typeid(T));
                                      }};
        return codec;
    }
};

template <class T>
struct Codec<T*, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static const FieldCodec& Get() {
        static const FieldCodec codec{"an asset path", [](void* m, const Json& v, LoadContext& ctx) {
                                          Asset* asset = content::ReadAssetPath(v, ctx);
                                          T* typed = dynamic_cast<T*>(asset);
                                          if (asset && !typed) content::FailAssetType(*asset, typeid(T), ctx);
                                          *static_cast<T**>(m) = typed;
                                      }};
        return codec;
    }
};

template <class C>
class TypeBuilder;

// A plain struct with `static void Describe(TypeBuilder<S>&)` reads as a JSON object of its fields.
template <class S>
    requires(!std::is_base_of_v<Object, S> && requires(TypeBuilder<S>& t) { S::Describe(t); })
struct Codec<S> {
    static const TypeInfo& Info();
    static const FieldCodec& Get() {
        // A struct's own check runs as soon as its fields are read.
        static const FieldCodec codec{"an object", [](void* m, const Json& v, LoadContext& ctx) {
                                          content::ReadFields(Info(), m, v, ctx);
                                          Info().Validate(m, ctx);
                                      }};
        return codec;
    }
};

}  // namespace engine
