#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Ref.h"
#include "game/world/items/HouseFurniture.h"

namespace engine {
class Template;
}

namespace game {

// A trash can of the house: a tap with a poop in the hand hands it in for coins, with a shower
// of coins; near it a hint tells the player so.
class TrashCan : public HouseFurniture {
public:
    // With a poop in the hand: hands it in; otherwise the item menu.
    void WorldInteract(Player& player) override;
    void OnPlayerTriggerEnter() override { SetHintShown(true); }
    void OnPlayerTriggerExit() override { SetHintShown(false); }
    // The coin effect, under its container.
    void SpawnCoinParticles();

    static void Describe(engine::TypeBuilder<TrashCan>& t);

private:
    void SetHintShown(bool isShown) const;

    engine::Ref<engine::GameObject> _poopHintGameObject;
    engine::Ref<engine::GameObject> _coinsParticleContainer;
    engine::Template* _coinsVFXPrefab = nullptr;
};

}  // namespace game
