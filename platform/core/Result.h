#pragma once

#include "platform/core/Status.h"

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace platform {

// The outcome of an operation that makes something: the value, or the failed Status saying why
// not. A call with nothing to hand back returns a Status itself.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : _value(std::move(value)), _status(Status::Ok()) {}
    // From a failure only: a success always carries its value.
    Result(Status failure) : _status(std::move(failure)) { assert(!_status.IsOk() && "a result needs its value"); }
    static Result Failure(std::string message) { return Result(Status::Failure(std::move(message))); }

    bool IsOk() const { return _status.IsOk(); }
    explicit operator bool() const { return IsOk(); }
    // Empty for a success.
    const std::string& Message() const { return _status.Message(); }
    const Status& GetStatus() const { return _status; }

    // Only on a success.
    const T& Value() const& {
        assert(IsOk());
        return *_value;
    }
    T&& Value() && {
        assert(IsOk());
        return std::move(*_value);
    }
    const T* operator->() const { return &Value(); }
    const T& operator*() const& { return Value(); }
    // The value, or the fallback on a failure.
    T ValueOr(T fallback) const& { return IsOk() ? *_value : std::move(fallback); }

private:
    std::optional<T> _value;
    Status _status;
};

}  // namespace platform
