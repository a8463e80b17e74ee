/*
 * Exchanges a poop held by the player for its reward: the coin effect is spawned, the poop pays
 * the player, and the interaction is ended.
 */
#include "game/world/items/poop/TrashCan.h"

#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/object/GameObject.h"
#include "game/world/Player.h"
#include "game/world/items/Poop.h"

namespace game {

void TrashCan::WorldInteract(Player& player) {
    // The cast gives null for an empty hand as well as for another item, so both cases take the
    // furniture's own path.
    auto* poop = dynamic_cast<Poop*>(player.HandItem());
    if (!poop) {
        HouseFurniture::WorldInteract(player);
        return;
    }
    SpawnCoinParticles();
    poop->GetReward(player);
    player.StopInteractionWithObject();
}

void TrashCan::SpawnCoinParticles() {
    engine::GameObject* container = _coinsParticleContainer.Get();
    // With the effect or its container unset nothing is spawned, and WorldInteract goes on to pay
    // the reward.
    if (_coinsVFXPrefab && container) engine::Instantiate(*_coinsVFXPrefab, &container->GetTransform());
}

void TrashCan::SetHintShown(bool isShown) const {
    if (engine::GameObject* hint = _poopHintGameObject.Get()) hint->SetActive(isShown);
}

void TrashCan::Describe(engine::TypeBuilder<TrashCan>& t) {
    t.Base<HouseFurniture>()
        .Field("_poopHintGameObject", &TrashCan::_poopHintGameObject)
        .Field("_coinsParticleContainer", &TrashCan::_coinsParticleContainer)
        .Field("_coinsVFXPrefab", &TrashCan::_coinsVFXPrefab);
}

}  // namespace game
