/*
 * Keeps track of which hamster occupies a cage part and works out where a pet should stand to use
 * it. Use and CancelUse change the reference and the flag together, so an override that occupies
 * the part calls them too. GetDestinationPoint builds on UsePoint.
 */
#include "game/world/items/hamster/HamsterCageItem.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "game/pets/Hamster.h"
#include "game/world/items/hamster/HamsterCage.h"

namespace game {

Hamster* HamsterCageItem::CurrentHamster() const { return _currentHamster.Get(); }

void HamsterCageItem::Use(Hamster& hamster) {
    _currentHamster = engine::Ref<Hamster>(&hamster);
    _inUse = true;
}

// The argument is ignored: the part is freed whoever asks.
void HamsterCageItem::CancelUse(Hamster&) {
    _currentHamster = {};
    _inUse = false;
}

// Null when the point for the pet's age is missing; the other age's point is not tried.
engine::Transform* HamsterCageItem::UsePoint(const Pet& pet) const {
    engine::GameObject* point = pet.IsPuppy() ? _usePointPuppy.Get() : _usePointAdult.Get();
    return point ? &point->GetTransform() : nullptr;
}

engine::Vector3 HamsterCageItem::GetDestinationPoint(const Pet& pet) const {
    const engine::Transform* point = UsePoint(pet);
    return point ? point->Position() : GetTransform().Position();
}

void HamsterCageItem::Describe(engine::TypeBuilder<HamsterCageItem>& t) {
    t.Field("_hamsterCage", &HamsterCageItem::_hamsterCage)
        .Field("_usePointPuppy", &HamsterCageItem::_usePointPuppy)
        .Field("_usePointAdult", &HamsterCageItem::_usePointAdult);
}

}  // namespace game
