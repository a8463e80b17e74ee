#pragma once

#include "engine/render/RenderBackend.h"

namespace engine {

// What the last frame handed to the null renderer held.
struct RenderStats {
    int meshDraws = 0;
    int lineStrips = 0;
    int linePoints = 0;
    int particles = 0;
    int uiQuads = 0;
    int clippedUiQuads = 0;  // quads with a clip rect
    int textRuns = 0;
};

// The headless renderer: draws nothing, counts what it was given.
class NullRenderer final : public RenderBackend {
public:
    void Draw(const RenderFrame& frame) override;
    // Always false: headless has no picture.
    bool Screenshot(const std::string& path) override;

    // The counts of the last frame drawn.
    const RenderStats& LastFrame() const { return _last; }
    // Frames drawn since construction.
    int FrameCount() const { return _frames; }

private:
    RenderStats _last;
    int _frames = 0;
};

}  // namespace engine
