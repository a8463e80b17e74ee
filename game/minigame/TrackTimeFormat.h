#pragma once

#include <string>

namespace game {

// A race time as minutes:seconds:hundredths ("01:15:25"); the hundredths are rounded, so a
// time just under a whole second reads 100 of them.
std::string FormatTrackTime(float seconds);
// The mark of a time that does not count.
inline constexpr const char* NO_TRACK_TIME = "--:--:--";

}  // namespace game
