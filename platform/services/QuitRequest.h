#pragma once

#include <atomic>

namespace platform {

// The game asks to quit; the app reads the flag at the end of a frame and closes.
class QuitRequest {
public:
    // Asks the app to close after this frame.
    void Request() { _requested = true; }
    bool IsRequested() const { return _requested; }

private:
    std::atomic<bool> _requested{false};
};

}  // namespace platform
