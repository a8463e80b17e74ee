#pragma once

#include "engine/content/Asset.h"
#include "engine/content/TypeBuilderFwd.h"
#include "game/progression/QuestType.h"
#include "game/world/NpcType.h"
#include "game/world/WorldAreaType.h"

#include <string>
#include <vector>

namespace game {

class ItemData;
class PetAction;

// One daily quest of the pool (or of the pre-tutorial set): what it counts, how its target and
// reward scale with the pets that count towards it, and which pets must exist for it to be drawn.
class QuestData : public engine::Asset {
public:
    // The highest 0-based loyalty level the draw counts pets at.
    static constexpr int MAX_LOYALTY_LEVEL = 4;

    game::QuestType QuestType() const { return _questType; }
    // Localisation term of the quest's text.
    const std::string& Title() const { return _title; }
    // Target per unit of complexity; the drawn target is the ceiling of this times the complexity.
    float AmountPerPet() const { return _amountPerPet; }
    int Reward() const { return _reward; }
    int RewardPerComplexity() const { return _rewardPerComplexity; }
    // 0-based level that counts a pet towards the complexity, 0..MAX_LOYALTY_LEVEL.
    int RequiredLoyaltyLevel() const { return _requiredLoyaltyLevel; }
    int RequiredPetsAmount() const { return _requiredPetsAmount; }
    const std::vector<ItemData*>& Items() const { return _items; }
    bool IsFirstPet() const { return _isFirstPet; }
    game::WorldAreaType WorldAreaType() const { return _worldAreaType; }
    game::NpcType NpcType() const { return _npcType; }
    bool IsExactLoyaltyLevel() const { return _isExactLoyaltyLevel; }
    int TargetLoyaltyLevel() const { return _targetLoyaltyLevel; }
    const std::vector<PetAction*>& PetActions() const { return _petActions; }
    // The item list matters only to the types that count items.
    bool IsShowItems() const;

    // Refuses an item quest without items: no hook could ever advance it.
    void Validate(engine::LoadContext& ctx) override;

    static void Describe(engine::TypeBuilder<QuestData>& t);

private:
    game::QuestType _questType = game::QuestType::COLLECT_ITEM;
    std::string _title;
    float _amountPerPet = 0.0f;
    int _reward = 100;
    int _rewardPerComplexity = 100;
    int _requiredLoyaltyLevel = 0;
    int _requiredPetsAmount = 0;
    std::vector<ItemData*> _items;
    bool _isFirstPet = false;
    game::WorldAreaType _worldAreaType = game::WorldAreaType::BEACH;
    game::NpcType _npcType = game::NpcType::FILLER;
    bool _isExactLoyaltyLevel = false;
    int _targetLoyaltyLevel = 0;
    std::vector<PetAction*> _petActions;
};

}  // namespace game
