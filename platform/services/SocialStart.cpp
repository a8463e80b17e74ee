/*
 * Logs the start once; the flag makes later calls return early.
 */
#include "platform/services/SocialStart.h"

#include "platform/log/Log.h"

namespace platform {

void SocialStart::Start() {
    if (_started) return;
    _started = true;
    Log::Info("Social SDK started");
}

}  // namespace platform
