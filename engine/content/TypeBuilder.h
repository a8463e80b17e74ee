#pragma once

#include "engine/content/FieldCodec.h"
#include "engine/content/TypeRegistry.h"
#include "engine/object/Component.h"

#include <string>
#include <type_traits>
#include <utility>

namespace engine {

template <class C>
class TypeBuilder;

namespace detail {

template <class C>
C* OwnerFrom(void* owner) {
    // Objects are handed around as Object*, plain structs as themselves.
    if constexpr (std::is_base_of_v<Object, C>) {
        return static_cast<C*>(static_cast<Object*>(owner));
    } else {
        return static_cast<C*>(owner);
    }
}

template <class A>
ParamInfo ParamOf() {
    using D = std::decay_t<A>;
    ParamInfo p;
    if constexpr (std::is_same_v<D, bool>) {
        p.kind = ParamInfo::Kind::Bool;
    } else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>) {
        p.kind = ParamInfo::Kind::Int;
    } else if constexpr (std::is_floating_point_v<D>) {
        p.kind = ParamInfo::Kind::Float;
    } else if constexpr (std::is_same_v<D, std::string>) {
        p.kind = ParamInfo::Kind::String;
    } else if constexpr (std::is_pointer_v<D>) {
        using T = std::remove_const_t<std::remove_pointer_t<D>>;
        p.kind = ParamInfo::Kind::Object;
        p.asset = std::is_base_of_v<Asset, T>;
        p.accepts = [](Object* o) { return dynamic_cast<T*>(o) != nullptr; };
        p.typeName = typeid(T).name();
    } else {
        static_assert(sizeof(D) == 0, "this parameter type cannot be wired");
    }
    return p;
}

template <class C, class R, class... A, size_t... I>
void Call(R (C::*method)(A...), C& target, std::span<const Value> args, std::index_sequence<I...>) {
    (target.*method)(FromValue<std::decay_t<A>>(I < args.size() ? args[I] : Value{})...);
}

template <class T>
concept Describable = requires(TypeBuilder<T>& t) { T::Describe(t); };

}  // namespace detail

// Fills a TypeInfo from a type's Describe function:
//   static void Describe(TypeBuilder<AudioManager>& t) {
//       t.Field("_musicSource", &AudioManager::_musicSource).Method("PlayOneShotUI", &AudioManager::PlayOneShotUI);
//   }
template <class C>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    // The fields and methods of B are C's too (B must be registered as well).
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, C>);
        _info.bases.push_back(typeid(B));
        return *this;
    }

    template <class V, class Owner>
    TypeBuilder& Field(std::string name, V Owner::*member) {
        static_assert(std::is_base_of_v<Owner, C>);
        _info.fields.push_back({std::move(name),
                                [member](void* owner) -> void* {
                                    Owner* typed = detail::OwnerFrom<C>(owner);
                                    return &(typed->*member);
                                },
                                &Codec<V>::Get()});
        return *this;
    }

    template <class R, class Owner, class... A>
    TypeBuilder& Method(std::string name, R (Owner::*method)(A...)) {
        static_assert(std::is_base_of_v<Owner, C>);
        MethodInfo info;
        info.name = std::move(name);
        (info.params.push_back(detail::ParamOf<A>()), ...);
        info.invoke = [method](Object& target, std::span<const Value> args) {
            detail::Call(method, static_cast<Owner&>(static_cast<C&>(target)), args, std::index_sequence_for<A...>{});
        };
        _info.methods.push_back(std::move(info));
        return *this;
    }

private:
    TypeInfo& _info;
};

// Registers a component, asset or plain type under the name content files give it; a module's
// registration function calls this once per type (a second call changes nothing).
template <class T>
void RegisterType(const char* name) {
    if (TypeRegistry::Instance().Find(typeid(T)) != nullptr) return;
    TypeInfo& info = TypeRegistry::Instance().Add(name, typeid(T));
    info.isComponent = std::is_base_of_v<Component, T>;
    info.isAsset = std::is_base_of_v<Asset, T>;
    if constexpr (std::is_base_of_v<Object, T>) {
        info.isInstance = [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; };
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            info.create = [] { return std::unique_ptr<Object>(new T()); };
        }
    }
    if constexpr (detail::Describable<T>) {
        TypeBuilder<T> builder(info);
        T::Describe(builder);
    }
}

template <class S>
    requires(!std::is_base_of_v<Object, S> && requires(TypeBuilder<S>& t) { S::Describe(t); })
const TypeInfo& Codec<S>::Info() {
    static const TypeInfo info = [] {
        TypeInfo built;
        built.name = typeid(S).name();
        built.type = typeid(S);
        TypeBuilder<S> builder(built);
        S::Describe(builder);
        return built;
    }();
    return info;
}

}  // namespace engine

