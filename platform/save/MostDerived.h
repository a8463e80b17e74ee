#pragma once

#include <type_traits>

namespace platform::detail {

// The address of the whole object, so a serializer found by the dynamic type gets that type's
// address even when it was handed a base of a class with several bases.
template <class T>
auto MostDerivedAddress(T& object) {
    using Address = std::conditional_t<std::is_const_v<T>, const void*, void*>;
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<Address>(&object);
    } else {
        return static_cast<Address>(&object);
    }
}

}  // namespace platform::detail
