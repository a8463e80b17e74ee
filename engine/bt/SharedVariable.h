#pragma once

#include "engine/bt/Blackboard.h"
#include "engine/bt/RegisterVariableType.h"
#include "engine/content/FieldCodec.h"

#include <memory>
#include <string>
#include <utility>

namespace engine {

// A task input: bound to a named variable of the tree, holding a constant, or unbound (none).
// Content writes a constant as the value itself and a binding as {"var": "Name"}.
class InputBase {
public:
    virtual ~InputBase() = default;

    // The variable it is bound to, or empty.
    const std::string& VariableName() const { return _name; }
    void BindTo(std::string name) { _name = std::move(name); }
    // Finds the bound variable among the tree's; the reason when it cannot.
    virtual std::string Bind(const Blackboard& variables) = 0;

protected:
    std::string _name;
};

namespace detail {
// Every input codec reports this kind, which is how the tree loader finds a task's inputs.
extern const char* const INPUT_KIND;
std::string WrongKind(const std::string& name, const VariableBase& variable, std::type_index wanted);
// The name of a {"var": "Name"} binding, or null when the value is not one.
const std::string* BindingName(const Json& value, LoadContext& ctx);
}  // namespace detail

template <class T>
class SharedVariable : public InputBase {
public:
    using ValueType = T;

    SharedVariable() = default;
    SharedVariable(T value) : _value(std::move(value)), _hasValue(true) {}

    const T& Value() const { return _bound ? *_bound : _value; }
    void SetValue(T value) { (_bound ? *_bound : _value) = std::move(value); }
    bool IsBound() const { return _bound != nullptr; }
    // Neither bound nor given a value.
    bool IsNone() const { return !_bound && !_hasValue && _name.empty(); }

    void SetConstant(T value) {
        _name.clear();
        _value = std::move(value);
        _hasValue = true;
    }
    void Clear() {
        _name.clear();
        _bound = nullptr;
        _value = T{};
        _hasValue = false;
    }

    std::string Bind(const Blackboard& variables) override {
        _bound = nullptr;
        if (_name.empty()) return {};
        VariableBase* variable = variables.Find(_name);
        if (!variable) return "no variable \"" + _name + "\"";
        _bound = variable->As<T>();
        return _bound ? std::string() : detail::WrongKind(_name, *variable, typeid(T));
    }

private:
    T _value{};
    T* _bound = nullptr;
    bool _hasValue = false;
};

// An input of any kind: a binding to any variable, or a constant of a named kind written as
// {"type": "SharedFloat", "value": 2}.
class GenericVariable : public InputBase {
public:
    VariableBase* Get() const { return _bound ? _bound : _constant.get(); }
    bool IsNone() const { return _name.empty() && !_constant; }

    void SetConstant(std::unique_ptr<VariableBase> constant) {
        _name.clear();
        _constant = std::move(constant);
    }
    void Clear() {
        _name.clear();
        _constant.reset();
        _bound = nullptr;
    }
    std::string Bind(const Blackboard& variables) override;

private:
    std::unique_ptr<VariableBase> _constant;
    VariableBase* _bound = nullptr;
};

template <class T>
struct Codec<SharedVariable<T>> {
    static const FieldCodec& Get() {
        static const FieldCodec codec{detail::INPUT_KIND, [](void* m, const Json& v, LoadContext& ctx) {
                                          auto& input = *static_cast<SharedVariable<T>*>(m);
                                          if (json::IsNull(v)) return input.Clear();
                                          if (const std::string* name = detail::BindingName(v, ctx)) {
                                              return input.BindTo(*name);
                                          }
                                          if constexpr (TreeConstant<T>) {
                                              T value{};
                                              Codec<T>::Get().read(&value, v, ctx);
                                              input.SetConstant(std::move(value));
                                          } else {
                                              ctx.Fail("this input takes only a variable, as {\"var\": \"Name\"}");
                                          }
                                      }};
        return codec;
    }
};

template <>
struct Codec<GenericVariable> {
    static const FieldCodec& Get();
};

// The input a field holds, when the field is one.
InputBase* InputOf(const FieldInfo& field, void* owner);

}  // namespace engine
