#include "game/progression/TutorialManager.h"

#include "engine/content/TypeBuilder.h"
#include "game/core/GameManager.h"
#include "game/pets/PetController.h"

namespace game {

void TutorialManager::SetIsCompleted(bool completed) {
    const bool completes = completed && !_isCompleted;
    _isCompleted = completed;
    if (!completes) return;
    const GameManager* hub = GameManager::Instance();
    if (PetController* pets = hub ? hub->PetController() : nullptr) pets->EnableBehaviours();
}

void TutorialManager::Describe(engine::TypeBuilder<TutorialManager>& t) {
    t.Field("_isCompleted", &TutorialManager::_isCompleted).Method("SetIsCompleted", &TutorialManager::SetIsCompleted);
}

}  // namespace game
