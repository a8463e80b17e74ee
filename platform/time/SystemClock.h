#pragma once

#include "platform/time/Clock.h"

namespace platform {

// The machine's local time.
class SystemClock final : public Clock {
public:
    DateTime Now() const override;
};

}  // namespace platform
