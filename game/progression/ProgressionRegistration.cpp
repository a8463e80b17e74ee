/*
 * Makes two data types and two manager components known to the engine, each under a string equal
 * to its class name, in one call to RegisterProgression.
 */
#include "game/progression/ProgressionRegistration.h"

#include "engine/content/TypeBuilder.h"
#include "game/progression/AchievementData.h"
#include "game/progression/QuestData.h"
#include "game/progression/QuestManager.h"
#include "game/progression/TutorialManager.h"

namespace game {

void RegisterProgression() {
    engine::RegisterType<QuestData>("QuestData");
    engine::RegisterType<AchievementData>("AchievementData");
    engine::RegisterType<QuestManager>("QuestManager");
    engine::RegisterType<TutorialManager>("TutorialManager");
}

}  // namespace game
