/*
 * Keeps a fixed list of spots in which an empty reference means a free place, and uses the same
 * index for a spot's occupant, rest point and exit point. Seating and leaving change that list and
 * then steer the cat only by setting a target in its behaviour tree; no cat is moved here. While
 * seated, each cat gains energy on every frame.
 */
#include "game/world/items/feeding/CatClimber.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/content/LoadContext.h"
#include "engine/object/GameObject.h"
#include "game/pets/Pet.h"

namespace game {

// Use in this class does not set the in-use mark, so seated cats alone close the climber only once
// all spots are taken.
bool CatClimber::CanUse() const { return !_inUse && HasAvailablePosition(); }

std::optional<int> CatClimber::GetAvailableIndex() const {
    for (size_t i = 0; i < _currentPets.size(); ++i) {
        if (!_currentPets[i].Get()) return static_cast<int>(i);
    }
    return std::nullopt;
}

Pet* CatClimber::PetAt(int index) const {
    // An index out of range counts as an empty spot, so callers may ask without checking it first.
    const bool known = index >= 0 && index < static_cast<int>(_currentPets.size());
    return known ? _currentPets[static_cast<size_t>(index)].Get() : nullptr;
}

bool CatClimber::IsSeated(const Pet& pet) const {
    for (const engine::Ref<Pet>& seated : _currentPets) {
        if (seated.Get() == &pet) return true;
    }
    return false;
}

void CatClimber::Use(Pet& pet) {
    const std::optional<int> index = GetAvailableIndex();
    // Both refusals come before any change; without the second one, a cat calling twice would take
    // two spots.
    if (!index || IsSeated(pet)) return;
    SetColliderEnabled(false);
    _currentPets[static_cast<size_t>(*index)] = &pet;
    SendTo(pet, _climberRestPositions, *index);
}

void CatClimber::CancelUse(Pet& pet) {
    const std::optional<int> index = RemovePet(pet);
    // The freed index is needed below to choose the matching exit point, and a cat that held no
    // spot must not touch the collider or get a new target.
    if (!index) return;
    SetColliderEnabled(true);
    SendTo(pet, _climberExitPositions, *index);
}

std::optional<int> CatClimber::RemovePet(const Pet& pet) {
    std::optional<int> freed;
    for (size_t i = 0; i < _currentPets.size(); ++i) {
        // The search goes on after a match, so no spot is left pointing at a cat that has gone.
        if (_currentPets[i].Get() != &pet) continue;
        _currentPets[i].Reset();
        freed = static_cast<int>(i);
    }
    return freed;
}

void CatClimber::SendTo(Pet& pet, const std::vector<engine::Ref<engine::GameObject>>& points, int index) {
    engine::BehaviorTree* tree = pet.BehaviorTree();
    // Only the upper bound is checked, since both callers pass an index found in the spot list,
    // which is never negative.
    const bool known = index < static_cast<int>(points.size());
    engine::GameObject* point = known ? points[static_cast<size_t>(index)].Get() : nullptr;
    if (tree && point) tree->SetVariableValue("Target", &point->GetTransform());
}

void CatClimber::Update() {
    for (const engine::Ref<Pet>& seated : _currentPets) {
        // Scaling by frame time makes the gain independent of frame rate: at the default 0.01, ten
        // seconds of rest add 0.1.
        if (Pet* pet = seated.Get()) pet->UpdateEnergy(_restoreEnergyPerTick * FrameTime());
    }
}

void CatClimber::Validate(engine::LoadContext& ctx) const {
    const auto spots = static_cast<size_t>(SPOT_COUNT);
    // Both lists must match the spot count exactly, so a fourth point is refused just like a
    // missing one.
    if (_climberRestPositions.size() == spots && _climberExitPositions.size() == spots) return;
    ctx.SetField("CatClimber._climberRestPositions");
    ctx.Fail("a climber has a rest and an exit point for each of its 3 spots");
}

void CatClimber::Describe(engine::TypeBuilder<CatClimber>& t) {
    t.Base<PetFurniture>()
        .Field("_climberRestPositions", &CatClimber::_climberRestPositions)
        .Field("_climberExitPositions", &CatClimber::_climberExitPositions)
        .Field("_restoreEnergyPerTick", &CatClimber::_restoreEnergyPerTick).Min(0)
        .Validate(&CatClimber::Validate);
}

}  // namespace game
