#pragma once

#include <string>

namespace engine {

struct RenderFrame;

// What draws a RenderFrame: the GL renderer in a window, or the null renderer headless.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Draws the frame into the current target; the window presents it afterwards.
    virtual void Draw(const RenderFrame& frame) = 0;
    // Writes the last drawn frame to a PNG, before the window presents it; false when there is no picture.
    virtual bool Screenshot(const std::string& path) = 0;
};

}  // namespace engine
