/*
 * Lets a script call a component's bindable method by name. Invoke settles everything that needs
 * no running game in advance: the component type, the method, the number of arguments and the
 * constants among them. The closure it returns finds the object, its component and any object
 * arguments when the step runs, since earlier steps may have changed the scenes. A failed lookup
 * ends the step with an error, and the method is not called.
 */
#include "app/GameSteps.h"

#include "app/Application.h"
#include "app/Arguments.h"
#include "app/Script.h"
#include "engine/content/Asset.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/TypeRegistry.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

#include <optional>

namespace app {
namespace {

using engine::ParamInfo;
using engine::Value;

// A parsed argument: a constant now, or a path resolved when the step runs.
struct Argument {
    // Used only while path is empty. An object argument given as empty text has no path either, so
    // it passes the default Value.
    Value constant;
    std::string path;
};

// Numbers must use up the whole text, so "5x" is refused for an Int, and a Bool takes exactly
// "true" or "false". An object's path is kept unchecked, since only the running game can resolve
// it.
std::optional<Argument> ParseArgument(const ParamInfo& param, const std::string& text) {
    switch (param.kind) {
        case ParamInfo::Kind::Bool:
            if (text != "true" && text != "false") return std::nullopt;
            return Argument{Value(text == "true"), {}};
        case ParamInfo::Kind::Int:
            if (const auto n = ParseNumber<int>(text)) return Argument{Value(*n), {}};
            return std::nullopt;
        case ParamInfo::Kind::Float:
            if (const auto f = ParseNumber<float>(text)) return Argument{Value(*f), {}};
            return std::nullopt;
        case ParamInfo::Kind::String: return Argument{Value(text), {}};
        case ParamInfo::Kind::Object: return Argument{Value(), text};
    }
    return std::nullopt;
}

// The wording completes the sentence "argument N must be ...", so it has to stay a noun phrase or
// a choice of values.
const char* KindName(const ParamInfo& param) {
    switch (param.kind) {
        case ParamInfo::Kind::Bool: return "true or false";
        case ParamInfo::Kind::Int: return "a whole number";
        case ParamInfo::Kind::Float: return "a finite number";
        case ParamInfo::Kind::String: return "text";
        case ParamInfo::Kind::Object: return param.asset ? "an asset path" : "an object path";
    }
    return "a value";
}

// An object argument: the object at the path, or the first of its components the method accepts.
engine::Object* ResolveObject(engine::Runtime& runtime, const ParamInfo& param, const std::string& path) {
    if (param.asset) {
        auto* assets = runtime.Service<engine::AssetDatabase>();
        // A failed load and an asset of the wrong type both end as null, which the caller reports
        // as nothing fitting.
        engine::Asset* asset = assets ? assets->Load(path).ValueOr(nullptr) : nullptr;
        return asset && param.accepts(asset) ? asset : nullptr;
    }
    engine::GameObject* object = runtime.Scenes().FindObject(path);
    if (!object) return nullptr;
    // The object itself comes before its components, so a parameter that accepts both receives the
    // object.
    if (param.accepts(object)) return object;
    for (const auto& component : object->Components()) {
        if (param.accepts(component.get())) return component.get();
    }
    return nullptr;
}

engine::Component* FindComponent(engine::GameObject& object, const engine::TypeInfo& type) {
    for (const auto& component : object.Components()) {
        // With several matching components the first in component order is taken; a script cannot
        // name a later one.
        if (type.isInstance(*component)) return component.get();
    }
    return nullptr;
}

StepRun Invoke(const std::vector<std::string>& args, std::string& error) {
    if (args.size() < 3) {
        error = "takes an object path, a component type, a method and its arguments";
        return {};
    }
    const std::string& path = args[0];
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(args[1]);
    if (!type || !type->isComponent) {
        error = "\"" + args[1] + "\" is not a component type";
        return {};
    }
    const engine::MethodInfo* method = type->FindMethod(args[2]);
    if (!method) {
        error = args[1] + " has no bindable method \"" + args[2] + "\"";
        return {};
    }
    // The first three arguments are the path, the type and the method, so five arguments fit a
    // method with two parameters.
    if (args.size() - 3 != method->params.size()) {
        error = args[2] + " takes " + std::to_string(method->params.size()) + " arguments";
        return {};
    }
    std::vector<Argument> arguments;
    for (size_t i = 0; i < method->params.size(); ++i) {
        std::optional<Argument> argument = ParseArgument(method->params[i], args[3 + i]);
        if (!argument) {
            error = "argument " + std::to_string(i + 1) + " must be " + KindName(method->params[i]);
            return {};
        }
        arguments.push_back(std::move(*argument));
    }
    // The type and the method are captured as plain pointers into the registry, so their entries
    // must stay in place until the step has run.
    return [path, type, method, arguments](Application& app) {
        engine::Runtime& runtime = app.Runtime();
        engine::GameObject* object = runtime.Scenes().FindObject(path);
        if (!object) return StepOutcome{0, false, "no object at \"" + path + "\""};
        engine::Component* component = FindComponent(*object, *type);
        if (!component) return StepOutcome{0, false, "\"" + path + "\" has no " + type->name};
        // All values are resolved before the call, so a bad second argument does not leave the
        // method half supplied or already run.
        std::vector<Value> values;
        for (size_t i = 0; i < arguments.size(); ++i) {
            if (arguments[i].path.empty()) {
                values.push_back(arguments[i].constant);
                continue;
            }
            engine::Object* resolved = ResolveObject(runtime, method->params[i], arguments[i].path);
            if (!resolved) {
                return StepOutcome{0, false,
                                   "argument " + std::to_string(i + 1) + ": nothing fits at \"" + arguments[i].path + "\""};
            }
            values.push_back(Value(resolved));
        }
        method->invoke(*component, values);
        return StepOutcome{};
    };
}

}  // namespace

void RegisterGameSteps(ScriptSteps& steps) { steps.Add("invoke", Invoke); }

}  // namespace app
