/*
 * Tallies the contents of a frame so that headless runs can check what would have been drawn. Draw
 * is the sole writer of the counts.
 */
#include "engine/render/NullRenderer.h"

#include "engine/render/RenderFrame.h"

namespace engine {

void NullRenderer::Draw(const RenderFrame& frame) {
    // Starts from zero and replaces the last counts as a whole, so nothing adds up across frames
    // except the frame counter.
    RenderStats stats;
    stats.meshDraws = static_cast<int>(frame.meshes.size());
    stats.lineStrips = static_cast<int>(frame.lines.size());
    for (const LineStrip& line : frame.lines) stats.linePoints += static_cast<int>(line.points.size());
    for (const ParticleBatch& batch : frame.particles) stats.particles += static_cast<int>(batch.particles.size());
    stats.uiQuads = static_cast<int>(frame.ui.size());
    for (const UiQuad& quad : frame.ui) stats.clippedUiQuads += quad.clip ? 1 : 0;
    stats.textRuns = frame.textRuns;
    _last = stats;
    ++_frames;
}

bool NullRenderer::Screenshot(const std::string&) { return false; }

}  // namespace engine
