/*
 * Hands the shared Instance of each listed save serializer to the platform's
 * SaveSerializerRegistry, all from one function. The serializers themselves are defined elsewhere,
 * one header per saved type, and nothing here builds or configures them. The function holds no
 * state of its own, so its whole effect lies in the registry. A new serializer added to this list
 * needs both its include and its own Register call.
 */
#include "game/save/SaveRegistration.h"

#include "game/save/SavType_AchievementProgression.h"
#include "game/save/SavType_CountdownSave.h"
#include "game/save/SavType_DailyRewardProgression.h"
#include "game/save/SavType_GameManager.h"
#include "game/save/SavType_InventoryController.h"
#include "game/save/SavType_ItemController.h"
#include "game/save/SavType_ItemDataSave.h"
#include "game/save/SavType_NpcController.h"
#include "game/save/SavType_PetController.h"
#include "game/save/SavType_PetSave.h"
#include "game/save/SavType_Player.h"
#include "game/save/SavType_PlayerHouse.h"
#include "game/save/SavType_QuestManager.h"
#include "game/save/SavType_QuestProgression.h"
#include "game/save/SavType_TransformSave.h"
#include "platform/save/SaveSerializerRegistry.h"

namespace game {

void RegisterSave() {
    // The calls follow the alphabetical order of the includes, which makes a type that has one but
    // not the other easy to spot. No call uses a result of an earlier one.
    platform::SaveSerializerRegistry::Register(SavType_AchievementProgression::Instance);
    platform::SaveSerializerRegistry::Register(SavType_CountdownSave::Instance);
    platform::SaveSerializerRegistry::Register(SavType_DailyRewardProgression::Instance);
    platform::SaveSerializerRegistry::Register(SavType_GameManager::Instance);
    platform::SaveSerializerRegistry::Register(SavType_InventoryController::Instance);
    platform::SaveSerializerRegistry::Register(SavType_ItemController::Instance);
    platform::SaveSerializerRegistry::Register(SavType_ItemDataSave::Instance);
    platform::SaveSerializerRegistry::Register(SavType_NpcController::Instance);
    platform::SaveSerializerRegistry::Register(SavType_PetController::Instance);
    platform::SaveSerializerRegistry::Register(SavType_PetSave::Instance);
    platform::SaveSerializerRegistry::Register(SavType_Player::Instance);
    platform::SaveSerializerRegistry::Register(SavType_PlayerHouse::Instance);
    platform::SaveSerializerRegistry::Register(SavType_QuestManager::Instance);
    platform::SaveSerializerRegistry::Register(SavType_QuestProgression::Instance);
    platform::SaveSerializerRegistry::Register(SavType_TransformSave::Instance);
}

}  // namespace game
