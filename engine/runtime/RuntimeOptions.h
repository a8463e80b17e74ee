#pragma once

#include <cstdint>
#include <string>

namespace platform {
class Platform;
}

namespace engine {

struct RuntimeOptions {
    bool headless = true;        // null backends: no window, no sound, no GPU
    bool offscreenPicture = false;  // headless, but render offscreen so screenshots work
    uint64_t seed = 1;
    std::string contentRoot;     // the content/ folder
    platform::Platform* platform = nullptr;  // the machine's services; owned by the app
};

}  // namespace engine
