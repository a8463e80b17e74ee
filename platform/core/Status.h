#pragma once

#include <string>
#include <utility>

namespace platform {

// The outcome of an operation on outside input (files, the save, remote values): ok, or why not.
class [[nodiscard]] Status {
public:
    // A success.
    static Status Ok() { return Status(); }
    // A failure with a message fit for the log.
    static Status Failure(std::string message) { return Status(std::move(message)); }

    bool IsOk() const { return !_failed; }
    explicit operator bool() const { return IsOk(); }
    // Empty for a success.
    const std::string& Message() const { return _message; }

private:
    Status() = default;
    explicit Status(std::string message) : _failed(true), _message(std::move(message)) {}

    bool _failed = false;
    std::string _message;
};

}  // namespace platform
