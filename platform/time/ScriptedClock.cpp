/*
 * Keeps a whole-second time plus a leftover below one second: three advances of 0.4 move it one
 * second and leave about 0.2.
 */
#include "platform/time/ScriptedClock.h"

#include <cmath>

namespace platform {

void ScriptedClock::Set(DateTime time) {
    _now = time;
    _fraction = 0.0;
}

void ScriptedClock::Advance(double seconds) {
    if (!(seconds > 0.0)) return;  // also refuses NaN
    _fraction += seconds;
    const double whole = std::floor(_fraction);
    _fraction -= whole;
    _now = _now.AddSeconds(static_cast<std::int64_t>(whole));
}

}  // namespace platform
