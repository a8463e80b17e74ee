#pragma once

#include "engine/object/Object.h"

#include <cstddef>
#include <type_traits>

namespace engine {

// A weak handle to an object of type T. It reads as empty once the object is deleted, so holding
// one across frames is always safe; check Get() before use. It is only ever made from a T (or from
// a Ref to something derived from T), so the object behind a live handle is always a T.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _handle(object ? static_cast<const Object*>(object)->GetHandle() : Handle{}) {}
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return static_cast<T*>(FindObject(_handle)); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    Handle GetHandle() const { return _handle; }
    void Reset() { _handle = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a._handle == b._handle; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    Handle _handle;
};

}  // namespace engine
