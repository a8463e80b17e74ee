#pragma once

#include "game/progression/QuestType.h"
#include "game/world/NpcType.h"
#include "game/world/WorldAreaType.h"

#include <string>
#include <vector>

namespace game {

class QuestData;

// The saved state of one drawn daily quest. It keeps no reference to its definition: the hooks
// match it by type and by the GUID lists.
struct QuestProgression {
    QuestProgression() = default;
    // A fresh quest of that definition: no progress, its GUID lists built anew.
    QuestProgression(const QuestData& questData, int reward, int targetAmount);

    game::QuestType QuestType = game::QuestType::COLLECT_ITEM;
    std::string Title;  // localisation term
    int Reward = 0;     // coins paid on claiming
    int TargetAmount = 0;
    int CurrentAmount = 0;
    bool IsCompleted = false;
    game::WorldAreaType WorldAreaType = game::WorldAreaType::BEACH;
    game::NpcType NpcType = game::NpcType::FILLER;
    int TargetLoyaltyLevel = 0;  // 0-based
    std::vector<std::string> ItemGuidList;
    std::vector<std::string> PetActionGuidList;

    bool operator==(const QuestProgression&) const = default;
};

}  // namespace game
