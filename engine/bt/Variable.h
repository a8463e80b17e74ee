/*
 * Stores tree values of different types behind one base, so they can be copied, compared and
 * exchanged without naming the type. As<T> checks the type recorded in the VariableType and gives
 * a pointer to the value or null, and CopyFrom and Equals build on it. The base keeps only a
 * pointer to its VariableType, which must outlive the variable.
 */
#pragma once

#include "engine/bt/VariableDump.h"
#include "engine/bt/VariableType.h"

#include <any>
#include <concepts>
#include <memory>
#include <string>

namespace engine {

template <class T>
class Variable;

// One value of a tree (or an input's constant), of one registered kind.
class VariableBase {
public:
    explicit VariableBase(const VariableType& type) : _type(&type) {}
    virtual ~VariableBase() = default;
    VariableBase(const VariableBase&) = delete;
    VariableBase& operator=(const VariableBase&) = delete;

    const VariableType& Type() const { return *_type; }
    // Both copy only between variables of one value type; false otherwise.
    virtual bool CopyFrom(const VariableBase& other) = 0;
    virtual bool Equals(const VariableBase& other) const = 0;
    // An event argument or callback payload; false when it holds another type.
    virtual bool Assign(const std::any& value) = 0;
    virtual std::any ToAny() const = 0;

    template <class T>
    T* As() {
        // The static_cast relies on the kind's type matching the T the object was made with. Kinds
        // with different names but one value type pass this check.
        return _type->type == typeid(T) ? &static_cast<Variable<T>*>(this)->value : nullptr;
    }
    template <class T>
    const T* As() const {
        return _type->type == typeid(T) ? &static_cast<const Variable<T>*>(this)->value : nullptr;
    }

private:
    template <class T>
    friend class Variable;
    const VariableType* _type;
};

template <class T>
class Variable final : public VariableBase {
public:
    explicit Variable(const VariableType& type) : VariableBase(type) {}

    bool CopyFrom(const VariableBase& other) override {
        const T* from = other.As<T>();
        if (from) value = *from;
        return from != nullptr;
    }
    bool Equals(const VariableBase& other) const override {
        const T* with = other.As<T>();
        if constexpr (std::equality_comparable<T>) {
            return with && *with == value;
        } else {
            // Without an operator== even a variable compared with itself counts as different.
            return false;
        }
    }
    bool Assign(const std::any& any) override {
        // The pointer form of any_cast gives null on a mismatch instead of throwing. It needs the
        // exact type: an int does not fill a float variable.
        const T* from = std::any_cast<T>(&any);
        if (from) value = *from;
        return from != nullptr;
    }
    std::any ToAny() const override { return value; }

    T value{};
};

}  // namespace engine
