#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "game/world/items/Item.h"

#include <string>

namespace game {

class AudioClipHolder;

// A pet's poop: it lies in the world counting down and vanishes once its time is up and the
// player is far away; a tap collects it, a parrot may carry it, and handed in at a trash can it
// pays its reward. In the hand it sends the guidance arrow to the nearest trash can.
class Poop : public Item {
public:
    // Collected at once, no menu.
    void WorldInteract(Player& player) override { Pickup(player); }
    // Into the inventory with a pickup sound; the quests count it.
    void Pickup(Player& player) override;
    // A parrot takes it into its paws; other pets leave it.
    void Use(Pet& pet) override;
    // A parrot lets go: it drops to the ground below, when there is ground near enough.
    void CancelUse(Pet& pet) override;
    void AddItem() override;
    void RemoveItem() override;
    // Poops show no amount.
    std::string GetAmountTitle() const override { return {}; }
    // The poop in the player's hand is handed in: it is destroyed, the next of the hot-bar stack
    // takes the hand (the hand empties after the last), the player is paid and the hand-in is counted.
    void GetReward(Player& player);
    // Counts the time down; vanishes when it is up and the player is beyond the vanishing distance.
    void UpdateTimer();
    // Out of time and the player far enough away.
    bool IsDisappear() const;
    // Falls onto the ground straight below (within the ground distance), ignoring the colliders
    // of `ignored` (the parrot that held it); with no ground there it stays where it is.
    void DropPoop(const engine::GameObject* ignored = nullptr);
    int Reward() const { return _reward; }

    void Update() override;

    static void Describe(engine::TypeBuilder<Poop>& t);

private:
    int _reward = 0;
    float _distanceToDisappear = 50.0f;
    engine::Vector3 _parrotPawOffset{0.0f, -0.15f, 0.0f};
    engine::LayerMask _groundMask{~1u};
    float _groundDistance = 3.0f;
    AudioClipHolder* _poopPickUpAudioHolder = nullptr;
};

}  // namespace game
