/*
 * Turns number texts into frame counts and seconds bounded by MAX_FRAMES, so the casts to int
 * cannot overflow.
 */
#include "app/Arguments.h"

#include "app/Application.h"

#include <algorithm>

namespace app {

std::optional<int> ParseFrameCount(std::string_view text) {
    const std::optional<int64_t> frames = ParseNumber<int64_t>(text);
    if (!frames || *frames < 0 || *frames > MAX_FRAMES) return std::nullopt;
    return static_cast<int>(*frames);
}

std::optional<double> ParseSeconds(std::string_view text) {
    const std::optional<double> seconds = ParseNumber<double>(text);
    constexpr double MAX_SECONDS = static_cast<double>(MAX_FRAMES) * Application::HEADLESS_FRAME_SECONDS;
    if (!seconds || *seconds < 0.0 || *seconds > MAX_SECONDS) return std::nullopt;
    return seconds;
}

int FramesFor(double seconds) {
    // One second gives about 59.999996, rounded up to 60 frames. Zero seconds gives a tiny
    // negative number, which the clamp keeps at 0.
    const double frames = std::ceil(seconds / Application::HEADLESS_FRAME_SECONDS - 1e-6);
    return static_cast<int>(std::clamp(frames, 0.0, static_cast<double>(MAX_FRAMES)));
}

}  // namespace app
