#pragma once

#include "platform/time/DateTime.h"

namespace platform {

// The local wall clock, injected so tests and scripted runs can set it and cross midnight.
class Clock {
public:
    virtual ~Clock() = default;
    // The current local date-time.
    virtual DateTime Now() const = 0;
};

}  // namespace platform
