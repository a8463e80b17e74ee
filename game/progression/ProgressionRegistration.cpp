#include "game/progression/ProgressionRegistration.h"

#include "engine/content/TypeBuilder.h"
#include "game/progression/QuestManager.h"
#include "game/progression/TutorialManager.h"

namespace game {

void RegisterProgression() {
    engine::RegisterType<QuestManager>("QuestManager");
    engine::RegisterType<TutorialManager>("TutorialManager");
}

}  // namespace game
