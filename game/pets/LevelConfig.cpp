/*
 * Turns a pet's experience into a level and a progress fraction by comparing it with a list of
 * ascending thresholds, whose order Validate checks.
 */
#include "game/pets/LevelConfig.h"

#include "engine/content/LoadContext.h"
#include "engine/content/TypeBuilder.h"

#include <algorithm>

namespace game {

int LevelConfig::GetCurrentLevel(float petExperience) const {
    // The level is the number of thresholds reached, equality included: with 10 and 30, experience
    // 5 gives 0, 10 gives 1 and 30 gives 2.
    return static_cast<int>(std::count_if(_requiredExperience.begin(), _requiredExperience.end(),
                                          [petExperience](float threshold) { return petExperience >= threshold; }));
}

bool LevelConfig::IsLastLevel(float petExperience) const { return petExperience >= GetMaximalExperience(); }

float LevelConfig::GetMaximalExperience() const {
    return _requiredExperience.empty() ? 0.0f : _requiredExperience.back();
}

float LevelConfig::GetLoyaltyLevelPercent(float petExperience) const {
    if (IsLastLevel(petExperience)) return 1.0f;
    // Short of the last threshold of a filled list, the level is below the list's size, so it can
    // index the next threshold.
    const size_t level = static_cast<size_t>(GetCurrentLevel(petExperience));
    const float lower = level == 0 ? 0.0f : _requiredExperience[level - 1];
    const float upper = _requiredExperience[level];
    if (upper <= lower) return 0.0f;
    // With 10 and 30, experience 15 gives 5 / 20 = 0.25.
    return std::clamp((petExperience - lower) / (upper - lower), 0.0f, 1.0f);
}

void LevelConfig::Validate(engine::LoadContext& ctx) {
    if (_requiredExperience.empty()) ctx.Fail("_requiredExperience needs at least one threshold");
    if (!std::is_sorted(_requiredExperience.begin(), _requiredExperience.end())) {
        ctx.Fail("_requiredExperience must be in ascending order");
    }
}

void LevelConfig::Describe(engine::TypeBuilder<LevelConfig>& t) {
    t.Field("_requiredExperience", &LevelConfig::_requiredExperience);
}

}  // namespace game
