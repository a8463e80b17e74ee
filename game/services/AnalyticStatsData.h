#pragma once

#include "engine/content/Asset.h"
#include "engine/content/TypeBuilder.h"

#include <string>
#include <vector>

namespace game {

// One play-time milestone: the user-stats event sent once the total play time passes it.
struct AnalyticStatsStage {
    std::string EventName = "USER_STATS_5_MINUTE";
    float RequiredGameplayDuration = 300.0f;  // seconds

    static void Describe(engine::TypeBuilder<AnalyticStatsStage>& t) {
        t.Field("EventName", &AnalyticStatsStage::EventName)
            .Field("RequiredGameplayDuration", &AnalyticStatsStage::RequiredGameplayDuration).Min(0);
    }
};

// The play-time milestones, in ascending order of duration.
class AnalyticStatsData : public engine::Asset {
public:
    // A milestone is still ahead of this play time; false for an empty list.
    bool HasNextAnalyticStatsStage(float gameplayDuration) const;
    // The first milestone, in list order, whose duration exceeds the play time; null when none does.
    const AnalyticStatsStage* GetNextAnalyticStatsStage(float gameplayDuration) const;

    static void Describe(engine::TypeBuilder<AnalyticStatsData>& t) {
        t.Field("_analyticStats", &AnalyticStatsData::_analyticStats);
    }

private:
    std::vector<AnalyticStatsStage> _analyticStats;
};

}  // namespace game
