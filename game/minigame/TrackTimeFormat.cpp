/*
 * Splits one float three ways: 75.25 gives 1 minute, 15 whole seconds and 25 hundredths.
 */
#include "game/minigame/TrackTimeFormat.h"

#include <cmath>
#include <cstdio>

namespace game {

std::string FormatTrackTime(float seconds) {
    const int minutes = static_cast<int>(seconds / 60.0f);
    const int wholeSeconds = static_cast<int>(std::fmod(seconds, 60.0f));
    const double hundredths = std::round(std::fmod(static_cast<double>(seconds), 1.0) * 100.0);
    char text[32];
    // The widths only pad, so 6000 seconds reads 100:00:00.
    std::snprintf(text, sizeof text, "%02d:%02d:%02.0f", minutes, wholeSeconds, hundredths);
    return text;
}

}  // namespace game
