/*
 * Runs a litter box through a cat's visit and the player's cleaning. Use occupies the box, and
 * CancelUse ends the visit by spending a portion and leaving a poop. The litter objects serve
 * twice: UpdateAmount shows one for each portion left, and SpawnPoop uses their positions as
 * places for poops. A tap collects poops before it considers refilling.
 */
#include "game/world/items/poop/CatLitter.h"

#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/LoadContext.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "game/pets/Pet.h"
#include "game/pets/PoopsData.h"
#include "game/world/Player.h"
#include "game/world/items/Poop.h"
#include "game/world/items/poop/LitterBag.h"

namespace game {

// Both limits count: with a maximum of 3, a box with 2 portions but 3 uncollected poops is
// refused.
bool CatLitter::CanUse() const { return !_inUse && CurrentAmount() >= 1 && PoopCount() < MaxAmount(); }

void CatLitter::WorldInteract(Player& player) {
    if (!_poops.empty()) {
        CollectPoops(player);
        return;
    }
    if (auto* bag = dynamic_cast<LitterBag*>(player.HandItem())) {
        RefillFrom(*bag);
        UpdateAmount();
        player.StopInteractionWithObject();
        return;
    }
    PetFurniture::WorldInteract(player);
}

void CatLitter::CollectPoops(Player& player) {
    // Taken out first: a pickup may change what the box holds.
    const std::vector<engine::Ref<Poop>> poops = std::move(_poops);
    // The box already counts as empty when the first pickup runs.
    _poops.clear();
    for (const engine::Ref<Poop>& held : poops) {
        Poop* poop = held.Get();
        // Poops that vanished or are about to be destroyed are passed over.
        if (poop && !poop->Owner().IsDestroyRequested()) poop->Pickup(player);
    }
}

void CatLitter::Use(Pet& pet) {
    // If the box cannot be occupied, the poop time and the pet's interaction stay as they were.
    if (!Occupy(pet)) return;
    PetFurniture::Use(pet);
    pet.UpdateNextPoopTime();
    pet.SetInteractable(false, true);
}

void CatLitter::CancelUse(Pet& pet) {
    // A failed Vacate costs no portion and leaves no poop.
    if (!Vacate(pet)) return;
    PetFurniture::CancelUse(pet);
    SetCurrentAmount(CurrentAmount() - 1);
    UpdateAmount();
    SpawnPoop(pet);
    pet.SetInteractable(true, true);
}

void CatLitter::UpdateAmount() {
    for (size_t k = 0; k < _litterObjects.size(); ++k) {
        if (engine::GameObject* litter = _litterObjects[k].Get()) {
            litter->SetActive(static_cast<int>(k) < CurrentAmount());
        }
    }
}

void CatLitter::SpawnPoop(Pet& pet) {
    const engine::Template* poopTemplate = _poopsData ? _poopsData->GetPoop(pet, true) : nullptr;
    // The next place follows the number of poops: with two in the box, the third goes to object 2,
    // even if that object is hidden.
    const size_t index = _poops.size();
    engine::GameObject* place = index < _litterObjects.size() ? _litterObjects[index].Get() : nullptr;
    // The portion has already been spent by now, so a visit without a template or place simply
    // leaves nothing behind.
    if (!poopTemplate || !place) return;
    engine::GameObject* made =
        engine::Instantiate(*poopTemplate, place->GetTransform().Position(), engine::Quaternion::Identity());
    Poop* poop = made ? made->GetComponent<Poop>() : nullptr;
    if (!poop) return;
    // With its collider off, the poop leaves the tap to the box, which collects them all together.
    poop->SetColliderEnabled(false);
    _poops.emplace_back(poop);
}

void CatLitter::Validate(engine::LoadContext& ctx) const {
    // Spare objects are allowed. With fewer, some portions could not be shown and later poops
    // would have no place.
    if (static_cast<int>(_litterObjects.size()) >= MaxAmount()) return;
    ctx.SetField("CatLitter._litterObjects");
    ctx.Fail("a litter box needs a litter object for every portion up to its maximal amount");
}

void CatLitter::Describe(engine::TypeBuilder<CatLitter>& t) {
    t.Base<PetFurniture>()
        .Field("_litterObjects", &CatLitter::_litterObjects)
        .Field("_poopsData", &CatLitter::_poopsData)
        .Validate(&CatLitter::Validate);
}

}  // namespace game
