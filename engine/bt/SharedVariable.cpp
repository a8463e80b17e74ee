/*
 * Reads and binds node inputs whose value kind is open. ReadGeneric turns a field into a variable
 * name or a typed constant while a node's fields are read; Bind later resolves the name against
 * the instance's variables.
 */
#include "engine/bt/SharedVariable.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace detail {

// Also the mark by which InputOf tells inputs from other fields, so a codec for an input has to
// carry it as its kind.
const char* const INPUT_KIND = "a value or {\"var\": \"Name\"}";

std::string WrongKind(const std::string& name, const VariableBase& variable, std::type_index wanted) {
    return "the variable \"" + name + "\" is a " + variable.Type().name + ", the input takes a " +
           VariableTypes::Instance().NameOf(wanted);
}

// Null means the value is not a binding. The returned pointer refers into value, so it lasts only
// as long as that JSON.
const std::string* BindingName(const Json& value, LoadContext& ctx) {
    const Json* name = json::Member(value, "var");
    if (!name) return nullptr;
    if (!name->is_string() || name->get_ref<const std::string&>().empty() || value.size() != 1) {
        ctx.Fail("a binding is {\"var\": \"Name\"}, found " + json::Describe(value));
    }
    return &name->get_ref<const std::string&>();
}

}  // namespace detail

std::string GenericVariable::Bind(const Blackboard& variables) {
    _bound = nullptr;
    // An input without a variable name has nothing to look up, which counts as success.
    if (_name.empty()) return {};
    _bound = variables.Find(_name);
    return _bound ? std::string() : "no variable \"" + _name + "\"";
}

namespace {

void ReadGeneric(void* member, const Json& value, LoadContext& ctx) {
    auto& input = *static_cast<GenericVariable*>(member);
    if (value.is_null()) return input.Clear();
    if (const std::string* name = detail::BindingName(value, ctx)) return input.BindTo(*name);
    const Json* kind = json::Member(value, "type");
    const Json* constant = json::Member(value, "value");
    // Exactly the two keys are allowed, so a misspelt or extra one is refused.
    if (!kind || !kind->is_string() || !constant || value.size() != 2) {
        ctx.Fail("expected {\"var\": \"Name\"} or {\"type\": \"SharedFloat\", \"value\": 1}, found " +
                 json::Describe(value));
    }
    const VariableType* type = VariableTypes::Instance().Find(kind->get<std::string>());
    if (!type) ctx.Fail("no variable kind \"" + kind->get<std::string>() + "\"");
    if (!type->read) ctx.Fail("a " + type->name + " cannot be given as a constant");
    std::unique_ptr<VariableBase> variable = type->Create();
    type->read(*variable, *constant, ctx);
    // Handed over only once the constant has been read in full.
    input.SetConstant(std::move(variable));
}

}  // namespace

const FieldCodec& Codec<GenericVariable>::Get() {
    static const FieldCodec codec{detail::INPUT_KIND, &ReadGeneric};
    return codec;
}

InputBase* InputOf(const FieldInfo& field, void* owner) {
    if (field.codec->kind != detail::INPUT_KIND) return nullptr;
    // Inputs derive from InputBase alone, so the member's address is its InputBase's.
    return static_cast<InputBase*>(field.access(owner));
}

}  // namespace engine
