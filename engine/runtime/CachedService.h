#pragma once

#include "engine/runtime/Runtime.h"

namespace engine {

// A component's own pointer to a service of the runtime it lives in, looked up on first use
// (normally when the component is woken or enabled) instead of on every call. A runtime's
// services outlive its objects, so the pointer never dangles while its holder lives.
template <class S>
class CachedService {
public:
    // The service, or null in a runtime without one (looked up again next time).
    S* Get() const {
        if (!_service) {
            if (const Runtime* runtime = Runtime::Current()) _service = runtime->Service<S>();
        }
        return _service;
    }

private:
    mutable S* _service = nullptr;
};

}  // namespace engine
