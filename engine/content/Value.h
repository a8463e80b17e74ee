/*
 * Converts C++ values to and from the small variant that wired calls carry. ToValue stores enums
 * and integers as int and floating-point numbers as float. FromValue never reports a mismatch: a
 * kind it cannot convert becomes false, zero, empty text or null.
 */
#pragma once

#include <string>
#include <type_traits>
#include <variant>

namespace engine {

class Object;

// A constant argument or payload handed to a wired method.
using Value = std::variant<std::monostate, bool, int, float, std::string, Object*>;

template <class T>
Value ToValue(const T& v) {
    using D = std::decay_t<T>;
    // Must precede the integral test, which bool also passes: true stored as int 1 would be read
    // back by FromValue<bool> as false.
    if constexpr (std::is_same_v<D, bool>) {
        return Value(v);
    } else if constexpr (std::is_enum_v<D>) {
        return Value(static_cast<int>(v));
    } else if constexpr (std::is_integral_v<D>) {
        return Value(static_cast<int>(v));
    } else if constexpr (std::is_floating_point_v<D>) {
        return Value(static_cast<float>(v));
    } else if constexpr (std::is_convertible_v<D, std::string>) {
        // Comes before the pointer case so that a C string is stored as text.
        return Value(std::string(v));
    } else if constexpr (std::is_pointer_v<D>) {
        return Value(static_cast<Object*>(const_cast<std::remove_const_t<std::remove_pointer_t<D>>*>(v)));
    } else {
        static_assert(sizeof(D) == 0, "this type cannot be passed to a wired method");
    }
}

template <class T>
T FromValue(const Value& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>) {
        return std::holds_alternative<bool>(v) && std::get<bool>(v);
    } else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>) {
        if (const int* i = std::get_if<int>(&v)) return static_cast<D>(*i);
        // Drops the fraction: 2.9 becomes 2 and -2.9 becomes -2.
        if (const float* f = std::get_if<float>(&v)) return static_cast<D>(*f);
        return D{};
    } else if constexpr (std::is_floating_point_v<D>) {
        if (const float* f = std::get_if<float>(&v)) return *f;
        if (const int* i = std::get_if<int>(&v)) return static_cast<D>(*i);
        return D{};
    } else if constexpr (std::is_same_v<D, std::string>) {
        const std::string* s = std::get_if<std::string>(&v);
        return s ? *s : std::string{};
    } else if constexpr (std::is_pointer_v<D>) {
        Object* const* o = std::get_if<Object*>(&v);
        // A pointer to an object of another type also ends up null.
        return o && *o ? dynamic_cast<D>(*o) : nullptr;
    } else {
        static_assert(sizeof(D) == 0, "this type cannot be passed to a wired method");
    }
}

}  // namespace engine
