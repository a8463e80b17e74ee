/*
 * Reads an achievement's progress from the quest manager's counters and checks its definition at
 * load. Progress is computed at each call and not stored here, so it follows the counters without
 * any update step.
 */
#include "game/progression/AchievementData.h"

#include "engine/content/LoadContext.h"
#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/progression/QuestManager.h"
#include "game/world/items/ItemData.h"
#include "platform/Platform.h"

#include <algorithm>

namespace game {

std::string AchievementData::Title() const { return engine::Runtime::Get().Platform().Terms().Translate(_title); }

int AchievementData::GetCurrentAmount() const {
    const GameManager* hub = GameManager::Instance();
    const QuestManager* quests = hub ? hub->QuestManager() : nullptr;
    // Without a quest manager, progress reads as zero.
    if (!quests) return 0;
    int counter = 0;
    switch (_achievementType) {
        case AchievementType::COLLECT_POOP: counter = quests->CollectedPoopsAmount(); break;
        case AchievementType::PETS_OWNED_AMOUNT: counter = quests->PetsOwnedAmount(); break;
        case AchievementType::CAPTURE_STRAY_PETS: counter = quests->StrayPetsCapturedAmount(); break;
        case AchievementType::PET_TRICK: counter = quests->PetTricksAmount(); break;
        // PETS_OWNED_BREED has no counter and ends here with 0.
        default: break;
    }
    // A requirement of 10 with a counter of 14 gives 10, so progress never shows past the goal.
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
    return std::clamp(counter, 0, std::max(_amountRequirement, 0));
}

void AchievementData::Validate(engine::LoadContext& ctx) {
    if (_guid.empty()) {
        ctx.SetField("_guid");
        ctx.Fail("an achievement needs a GUID for its saved state");
    }
    // A breed achievement is tied to its pet item instead of a counter, so without one there would
    // be nothing to match.
    if (_achievementType == AchievementType::PETS_OWNED_BREED && !_itemRequirement) {
        ctx.SetField("_itemRequirement");
        ctx.Fail("a breed achievement needs its pet item");
    }
}

void AchievementData::Describe(engine::TypeBuilder<AchievementData>& t) {
    t.Field("_guid", &AchievementData::_guid)
        .Field("_achievementType", &AchievementData::_achievementType)
        .Range(0, static_cast<double>(AchievementType::PET_TRICK))
        .Field("_title", &AchievementData::_title)
        .Field("_reward", &AchievementData::_reward)
        .Min(0)
        .Field("_amountRequirement", &AchievementData::_amountRequirement)
        .Min(0)
        .Field("_itemRequirement", &AchievementData::_itemRequirement)
        .Field("_achievementIcon", &AchievementData::_achievementIcon);
}

}  // namespace game
