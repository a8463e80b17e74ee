/*
 * Reads the calls that content wires to an event and runs them when it fires. ReadBindings looks
 * up component types and methods by name while loading, whereas object references arrive through
 * callbacks that fill the bindings later. InvokeBindings runs the wired calls in list order, then
 * the listeners, all from one payload. The component itself is searched for on the target at each
 * call, so a binding holds only the object and the type.
 */
#include "engine/content/WiredEvent.h"

#include "engine/content/TypeRegistry.h"
#include "engine/object/Component.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

Value ReadConstant(const ParamInfo& param, const Json& value, LoadContext& ctx, WiredEventBase::Binding& binding,
                   size_t index) {
    switch (param.kind) {
        case ParamInfo::Kind::Bool:
            if (!value.is_boolean()) ctx.Fail("argument " + std::to_string(index + 1) + " must be true or false");
            return value.get<bool>();
        case ParamInfo::Kind::Int: return content::ReadInt(value, ctx);
        case ParamInfo::Kind::Float: return content::ReadFloat(value, ctx);
        case ParamInfo::Kind::String:
            if (!value.is_string()) ctx.Fail("argument " + std::to_string(index + 1) + " must be text");
            return value.get<std::string>();
        case ParamInfo::Kind::Object:
            if (param.asset) {
                Asset* asset = content::ReadAssetPath(value, ctx);
                if (asset && !param.accepts(asset)) content::FailAssetType(*asset, param.type, ctx);
                return static_cast<Object*>(asset);
            }
            content::ReadReference(
                value, ctx,
                [accepts = param.accepts](Object& o) -> Object* {
                    // The named object itself is preferred; failing that, a GameObject stands for
                    // its first component of the accepted type, so content can name the object
                    // where a method wants a component.
                    if (accepts(&o)) return &o;
                    if (auto* go = dynamic_cast<GameObject*>(&o)) {
                        for (const auto& c : go->Components()) {
                            if (accepts(c.get())) return c.get();
                        }
                    }
                    return nullptr;
                },
                [&binding, index](Object* o) { binding.args[index] = o; }, param.type);
            // Only a placeholder: the callback above writes the real pointer into args[index]. It
            // has to run after this returns, or the caller's assignment would overwrite it with
            // null.
            return static_cast<Object*>(nullptr);
    }
    return {};
}

// A call's target is an object; naming one of its components names the object too.
Object* TargetObject(Object& named) {
    if (auto* component = dynamic_cast<Component*>(&named)) return &component->Owner();
    return dynamic_cast<GameObject*>(&named);
}

const std::string& RequireText(const Json& call, const char* key, LoadContext& ctx) {
    const Json* value = json::Member(call, key);
    if (!value || !value->is_string()) ctx.Fail(std::string("a wired call needs \"") + key + "\" as text");
    // Refers into the JSON itself, so the result lives only as long as the call document.
    return value->get_ref<const std::string&>();
}

}  // namespace

void WiredEventBase::ReadBindings(WiredEventBase& event, const Json& value, LoadContext& ctx, size_t payloadCount) {
    content::RequireArray(value, ctx);
    event._bindings.clear();
    event._bindings.resize(value.size());  // deferred references keep element addresses
    for (size_t i = 0; i < value.size(); ++i) {
        const Json& call = value[i];
        if (!call.is_object()) ctx.Fail("a wired call is an object");
        for (const auto& [key, v] : call.items()) {
            if (key != "target" && key != "component" && key != "method" && key != "args") {
                ctx.Fail("unknown key \"" + key + "\" in a wired call");
            }
        }
        Binding& binding = event._bindings[i];
        ReadCall(binding, call, ctx, payloadCount);
        // Must come before the lookup below, since operator[] on a const JSON object requires the
        // key to exist.
        RequireText(call, "target", ctx);
        content::ReadReference(call["target"], ctx, &TargetObject,
                               [&binding](Object* o) { binding.target = Ref<GameObject>(dynamic_cast<GameObject*>(o)); },
                               typeid(GameObject));
    }
}

void WiredEventBase::ReadCall(Binding& binding, const Json& call, LoadContext& ctx, size_t payloadCount) {
    const std::string& typeName = RequireText(call, "component", ctx);
    binding.component = TypeRegistry::Instance().Find(typeName);
    // Being a component type also ensures isInstance is set, which Call uses without testing it.
    if (!binding.component || !binding.component->isComponent) ctx.Fail("\"" + typeName + "\" is not a component type");
    const std::string& methodName = RequireText(call, "method", ctx);
    binding.method = binding.component->FindMethod(methodName);
    if (!binding.method) ctx.Fail(typeName + " has no wired method \"" + methodName + "\"");

    // Without "args", a method must take no parameters or exactly as many as the payload has. With
    // a payload of one value, a method of no parameters is called bare, one of one parameter gets
    // the payload, and one of two is refused. Only the count is compared here, not the types.
    const Json* args = json::Member(call, "args");
    const size_t arity = binding.method->params.size();
    if (args) {
        content::RequireArray(*args, ctx);
        if (args->size() != arity) ctx.Fail(methodName + " takes " + std::to_string(arity) + " arguments");
        // Sized up front because reference callbacks later write to args by index.
        binding.args.resize(arity);
        for (size_t a = 0; a < arity; ++a) binding.args[a] = ReadConstant(binding.method->params[a], (*args)[a], ctx, binding, a);
    } else if (arity != 0 && arity != payloadCount) {
        ctx.Fail(methodName + " takes " + std::to_string(arity) + " arguments; give them in \"args\"");
    } else {
        binding.passPayload = arity != 0;
    }
}

void WiredEventBase::InvokeBindings(std::span<const Value> payload) const {
    // A call may change this list (a screen rebuilding itself): walk a copy.
    const std::vector<Binding> bindings = _bindings;
    for (const Binding& binding : bindings) {
        // A target that is gone is skipped and the remaining calls still run.
        if (GameObject* target = binding.target.Get()) Call(binding, *target, payload);
    }
    // Copied after the wired calls, so a listener one of them adds is still called this time,
    // while one added by another listener waits for the next.
    const auto listeners = _listeners;
    for (const auto& listener : listeners) listener(payload);
}

void WiredEventBase::Call(const Binding& binding, GameObject& target, std::span<const Value> payload) {
    for (const auto& c : target.Components()) {
        // Derived component types match too. Only the first match is called, and a target without
        // one is left alone silently.
        if (!binding.component->isInstance(*c)) continue;
        binding.method->invoke(*c, binding.passPayload ? payload : std::span<const Value>(binding.args));
        return;
    }
}

}  // namespace engine
