/*
 * Wanders between points drawn in a cage's own space and turned into world positions, with a time
 * limit on each destination.
 */
#include "game/pets/behaviour/MoveInsideCage.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/Transform.h"
#include "game/world/items/Item.h"

namespace game {

void MoveInsideCage::Describe(engine::TypeBuilder<MoveInsideCage>& t) {
    t.Base<WanderMovement>()
        .Field("hamsterCage", &MoveInsideCage::_hamsterCage)
        .Field("cageSize", &MoveInsideCage::_cageSize)
        .Field("cageOffset", &MoveInsideCage::_cageOffset)
        .Field("maximalDestinationDuration", &MoveInsideCage::_maximalDestinationDuration);
}

void MoveInsideCage::OnStart() {
    WanderMovement::OnStart();
    _isFirstDestinationFound = false;
    // Without a cage nothing is drawn and the flag stays false, which makes the first update fail.
    if (ValueOf(_hamsterCage)) _isFirstDestinationFound = Draw();
}

engine::TaskStatus MoveInsideCage::OnUpdate() {
    if (!_isFirstDestinationFound) return engine::TaskStatus::Failure;
    _currentDestinationDuration += DeltaTime();
    // Running past the limit falls through to Arrive, so a blocked pet goes on as if it had got
    // there.
    if (!HasArrived() && _currentDestinationDuration <= _maximalDestinationDuration.Value()) {
        return engine::TaskStatus::Running;
    }
    return Arrive();
}

engine::Vector3 MoveInsideCage::DrawPoint() {
    const Item* cage = ValueOf(_hamsterCage);
    const engine::Vector3 local = BoxPoint(GetRandom(), _cageSize.Value()) + _cageOffset.Value();
    if (!cage) return local;
    const engine::Transform& frame = cage->GetTransform();
    // The offset is already part of the local point, so it turns with the cage; the cage's scale
    // is not applied.
    return frame.Position() + frame.Rotation() * local;
}

}  // namespace game
