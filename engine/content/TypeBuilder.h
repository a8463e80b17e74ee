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
template <class C, class V>
class FieldBuilder;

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
        p.type = typeid(T);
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
//       t.Field("_musicSource", &AudioManager::_musicSource)
//           .Field("_maximalMusicVolume", &AudioManager::_maximalMusicVolume).Range(0, 1)
//           .Method("PlayOneShotUI", &AudioManager::PlayOneShotUI);
//   }
// and, for values that only make sense together, .Validate(&Camera::Validate).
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

    // A field content sets by name; the limits that follow it (Min, Max, Range, Above, OneOf) are its own.
    template <class V, class Owner>
    FieldBuilder<C, V> Field(std::string name, V Owner::*member) {
        static_assert(std::is_base_of_v<Owner, C>);
        FieldInfo field;
        field.name = std::move(name);
        field.access = [member](void* owner) -> void* {
            Owner* typed = detail::OwnerFrom<C>(owner);
            return &(typed->*member);
        };
        field.codec = &Codec<V>::Get();
        _info.fields.push_back(std::move(field));
        return FieldBuilder<C, V>(_info);
    }

    // Checks the whole value once the loader has set its fields and resolved its references;
    // the check fails through ctx.Fail, naming the field it found wrong with ctx.SetField.
    template <class Owner>
    TypeBuilder& Validate(void (Owner::*check)(LoadContext& ctx) const) {
        static_assert(std::is_base_of_v<Owner, C>);
        _info.validate = [check](const void* owner, LoadContext& ctx) {
            const Owner* typed = detail::OwnerFrom<C>(const_cast<void*>(owner));
            (typed->*check)(ctx);
        };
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

protected:
    TypeInfo& _info;
};

// The builder right after a field: what follows limits that field, then carries on describing.
template <class C, class V>
class FieldBuilder : public TypeBuilder<C> {
public:
    explicit FieldBuilder(TypeInfo& info) : TypeBuilder<C>(info) {}

    // Numbers (each component of a vector or colour, each element of a list): the least and
    // the greatest value content may give.
    FieldBuilder& Min(double min) {
        Limits().min = min;
        Limits().aboveMin = false;
        return *this;
    }
    FieldBuilder& Max(double max) {
        Limits().max = max;
        return *this;
    }
    FieldBuilder& Range(double min, double max) { return Min(min).Max(max); }
    // Greater than min, never equal to it.
    FieldBuilder& Above(double min) {
        Min(min);
        Limits().aboveMin = true;
        return *this;
    }
    // Text: a name isChoice accepts, given as isChoice(name) or isChoice(name, ctx).
    template <class Accepts>
    FieldBuilder& OneOf(std::string noun, Accepts isChoice) {
        static_assert(std::is_same_v<V, std::string> || std::is_same_v<V, std::vector<std::string>>);
        Limits().choiceNoun = std::move(noun);
        if constexpr (std::is_invocable_r_v<bool, Accepts, std::string_view, const LoadContext&>) {
            Limits().isChoice = std::move(isChoice);
        } else {
            Limits().isChoice = [isChoice](std::string_view name, const LoadContext&) { return isChoice(name); };
        }
        return *this;
    }

private:
    FieldLimits& Limits() {
        static_assert(LimitCheck<V>::SUPPORTED, "this field type takes no limits");
        FieldInfo& field = this->_info.fields.back();
        field.check = &LimitCheck<V>::Check;
        return field.limits;
    }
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
            if constexpr (std::is_base_of_v<Component, T>) {
                info.create = [] { return std::unique_ptr<Object>(MakeComponent<T>()); };
            } else {
                info.create = [] { return std::unique_ptr<Object>(new T()); };
            }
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
        // No name of its own: it is only read inside a field, and messages name that field.
        built.type = typeid(S);
        TypeBuilder<S> builder(built);
        S::Describe(builder);
        return built;
    }();
    return info;
}

}  // namespace engine

