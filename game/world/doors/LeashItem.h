#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "game/world/doors/StrayPet.h"
#include "game/world/items/PlainItem.h"

#include <string>
#include <vector>

namespace engine {
class LineRenderer;
class Template;
}  // namespace engine

namespace game {

class Leash;
class PetBase;

// The leash in the hand: a tap on a pet or a stray leashes or unleashes it, and each leashed
// animal gets a rope of its own. Its amount is how many animals it holds; nothing of the leashed
// state is saved, so putting it away or leaving the scene lets every animal go.
class LeashItem : public PlainItem {
public:
    // Leashes the pet when there is room; the player walks at the leash speed.
    void Use(Pet& pet) override;
    // Lets the pet go; the normal speed is back once no animal is left.
    void CancelUse(Pet& pet) override;
    // Leashes the stray when there is room and points the arrow at the shelter.
    void Use(StrayPet& strayPet);
    // Lets the stray go and hides the arrow.
    void CancelUse(StrayPet& strayPet);
    // The stray on the leash, or null (the shelter's door takes it).
    StrayPet* GetStrayPet() const { return _strayPet.Get(); }
    // Lets every animal go, hides the arrow, restores the walking speed.
    void UnleashAll();
    // "leashed/capacity".
    std::string GetAmountTitle() const override;
    // The shop's preview: the preview rope in the colour.
    void ShowPreview(engine::Color color);
    // The animals on the leash (pets; the stray apart), in the order they were leashed.
    std::vector<PetBase*> CurrentPets() const;
    // The ropes, entry k belonging to animal k.
    std::vector<Leash*> CurrentLeashes() const;
    int LeashedCount() const;

    void OnDisable() override { UnleashAll(); }
    void Update() override;

    static void Describe(engine::TypeBuilder<LeashItem>& t);

private:
    bool IsFull() const { return LeashedCount() >= CurrentAmount(); }
    void LeashPet(PetBase& pet);
    void UnleashPet(const PetBase& pet);
    void ReleaseStray();
    // Drops animals that are gone (their scene unloaded) together with their ropes.
    void DropMissingPets();

    engine::Ref<engine::GameObject> _leashStartPoint;
    engine::Template* _leashPrefab = nullptr;
    float _targetDistance = 5.0f;
    engine::Ref<engine::LineRenderer> _previewLeash;
    std::vector<engine::Ref<PetBase>> _currentPets;
    std::vector<engine::Ref<Leash>> _currentLeashes;
    // Strays are held apart from the pets: the stray the shelter's door takes.
    engine::Ref<StrayPet> _strayPet;
};

}  // namespace game
