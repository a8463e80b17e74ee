/*
 * Looks up the next play-time milestone by a linear search, with the yes-or-no query built on the
 * same lookup.
 */
#include "game/services/AnalyticStatsData.h"

#include <algorithm>

namespace game {

bool AnalyticStatsData::HasNextAnalyticStatsStage(float gameplayDuration) const {
    return GetNextAnalyticStatsStage(gameplayDuration) != nullptr;
}

const AnalyticStatsStage* AnalyticStatsData::GetNextAnalyticStatsStage(float gameplayDuration) const {
    const auto next = std::find_if(_analyticStats.begin(), _analyticStats.end(), [gameplayDuration](const auto& stage) {
        // Strictly greater: at exactly 300 seconds, a 300-second milestone no longer counts as
        // ahead.
        return stage.RequiredGameplayDuration > gameplayDuration;
    });
    return next == _analyticStats.end() ? nullptr : &*next;
}

}  // namespace game
