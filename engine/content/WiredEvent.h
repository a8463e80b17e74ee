#pragma once

#include "engine/content/FieldCodec.h"
#include "engine/content/Value.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct MethodInfo;
struct TypeInfo;

// A list of calls wired in content: each names a target object, a component type on it and a
// method, with constant arguments or, when none are given, the event's payload. Code can add
// listeners of its own too. A call whose target is gone is skipped quietly.
class WiredEventBase {
public:
    struct Binding {
        Ref<GameObject> target;
        const TypeInfo* component = nullptr;
        const MethodInfo* method = nullptr;
        std::vector<Value> args;
        bool passPayload = false;
    };

    bool Empty() const { return _bindings.empty() && _listeners.empty(); }
    const std::vector<Binding>& Bindings() const { return _bindings; }
    void AddBinding(Binding binding) { _bindings.push_back(std::move(binding)); }
    void RemoveAllListeners() { _listeners.clear(); }

    // Reads a list of {"target", "component", "method", "args"} from content.
    static void ReadBindings(WiredEventBase& event, const Json& value, LoadContext& ctx, size_t payloadCount);
    // Reads the "component", "method" and "args" of one call; its target is the caller's to read
    // (an animation event names a part of the model instead of an object of the file).
    static void ReadCall(Binding& binding, const Json& call, LoadContext& ctx, size_t payloadCount);
    // Calls the binding's method on the first component of its type on target, if there is one.
    static void Call(const Binding& binding, GameObject& target, std::span<const Value> payload);

protected:
    void InvokeBindings(std::span<const Value> payload) const;

    std::vector<std::function<void(std::span<const Value>)>> _listeners;

private:
    std::vector<Binding> _bindings;
};

template <class... A>
class WiredEvent : public WiredEventBase {
public:
    // Calls the wired methods in order, then the code listeners.
    void Invoke(A... args) const {
        const Value payload[sizeof...(A) + 1] = {ToValue(args)..., Value{}};
        InvokeBindings(std::span<const Value>(payload, sizeof...(A)));
    }

    void AddListener(std::function<void(A...)> listener) {
        _listeners.push_back([listener = std::move(listener)](std::span<const Value> payload) {
            Call(listener, payload, std::index_sequence_for<A...>{});
        });
    }

private:
    template <size_t... I>
    static void Call(const std::function<void(A...)>& listener, [[maybe_unused]] std::span<const Value> payload,
                     std::index_sequence<I...>) {
        listener(FromValue<std::decay_t<A>>(payload[I])...);
    }
};

template <class... A>
struct Codec<WiredEvent<A...>> {
    static const FieldCodec& Get() {
        static const FieldCodec codec{"a list of calls", [](void* m, const Json& v, LoadContext& ctx) {
                                          WiredEventBase::ReadBindings(*static_cast<WiredEvent<A...>*>(m), v, ctx,
                                                                       sizeof...(A));
                                      }};
        return codec;
    }
};

}  // namespace engine
