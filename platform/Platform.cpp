#include "platform/Platform.h"

namespace platform {

Platform::Platform(DataFolder folder, std::unique_ptr<Clock> clock)
    : _folder(std::move(folder)), _clock(std::move(clock)), _prefs(_folder), _saves(_folder) {}

}  // namespace platform
