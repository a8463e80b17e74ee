#pragma once

#include "engine/content/Asset.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/progression/AchievementState.h"
#include "game/progression/AchievementType.h"

#include <string>

namespace game {

class ItemData;

// A long-term goal over one quest counter (or the adoption of one breed). The definition also
// holds the achievement's state in this run: reset at every start, then restored from the save.
class AchievementData : public engine::Asset {
public:
    const std::string& GUID() const { return _guid; }
    game::AchievementType AchievementType() const { return _achievementType; }
    // The title translated at each read.
    std::string Title() const;
    const std::string& TitleNonLocalized() const { return _title; }
    int Reward() const { return _reward; }
    int AmountRequirement() const { return _amountRequirement; }
    // For PETS_OWNED_BREED: the pet item whose adoption makes it claimable.
    const ItemData* ItemRequirement() const { return _itemRequirement; }
    const std::string& AchievementIcon() const { return _achievementIcon; }
    game::AchievementState AchievementState() const { return _achievementState; }
    void SetAchievementState(game::AchievementState state) { _achievementState = state; }

    // The counter this achievement tracks, 0..AmountRequirement (0 for a breed achievement).
    int GetCurrentAmount() const;

    // Refuses a breed achievement without its breed.
    void Validate(engine::LoadContext& ctx) override;

    static void Describe(engine::TypeBuilder<AchievementData>& t);

private:
    std::string _guid;
    game::AchievementType _achievementType = game::AchievementType::COLLECT_POOP;
    std::string _title;
    int _reward = 0;
    int _amountRequirement = 0;
    ItemData* _itemRequirement = nullptr;
    std::string _achievementIcon;
    game::AchievementState _achievementState = game::AchievementState::IN_PROGRESS;
};

}  // namespace game
