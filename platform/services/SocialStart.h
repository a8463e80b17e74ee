#pragma once

namespace platform {

// The social SDK stand-in: it only records that it was started.
class SocialStart {
public:
    // Starts with the defaults (no callbacks); repeated calls are harmless.
    void Start();
    bool IsStarted() const { return _started; }

private:
    bool _started = false;
};

}  // namespace platform
