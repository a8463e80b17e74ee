#pragma once

#include "engine/content/Asset.h"
#include "engine/content/TypeBuilderFwd.h"

#include <vector>

namespace game {

// The experience thresholds of a species' loyalty levels, ascending. A pet's level is how many
// thresholds its experience reaches (0-based; players see level + 1).
class LevelConfig : public engine::Asset {
public:
    const std::vector<float>& RequiredExperience() const { return _requiredExperience; }

    int GetCurrentLevel(float petExperience) const;
    bool IsLastLevel(float petExperience) const;
    // The last threshold; 0 for a list without thresholds (refused as content, but kept safe).
    float GetMaximalExperience() const;
    bool IsMaxLevel(float experience) const { return IsLastLevel(experience); }
    // Progress within the current level, 0..1; 1 from the last threshold on.
    float GetLoyaltyLevelPercent(float petExperience) const;

    // Refuses a list without thresholds, or one that is not ascending.
    void Validate(engine::LoadContext& ctx) override;

    static void Describe(engine::TypeBuilder<LevelConfig>& t);

    // For fixtures built in code.
    void SetRequiredExperience(std::vector<float> thresholds) { _requiredExperience = std::move(thresholds); }

private:
    std::vector<float> _requiredExperience;
};

}  // namespace game
