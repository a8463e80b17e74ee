/*
 * Runs a chew or a carry from Use to CancelUse, chosen by whether the pet is in water when it
 * takes the toy. A chewing pet gets the toy on its socket and earns experience in Update;
 * otherwise the toy goes to its mouth and earns nothing there. _isChewing remembers the choice, so
 * CancelUse knows whether to empty the mouth or to apply the restore values and the wear.
 */
#include "game/world/items/toys/DogChewToy.h"

#include "engine/bt/BehaviorTree.h"
#include "game/pets/Pet.h"
#include "game/world/items/toys/DogStick.h"

namespace game {
namespace {

void SetChewToyVariable(const Pet& pet, bool isChewToy) {
    if (engine::BehaviorTree* tree = pet.BehaviorTree()) tree->SetVariableValue("IsChewToy", isChewToy);
}

// Both bounds are excluded: with the default window of 0 to 1, a value of 0.5 passes while exactly
// 0 or exactly 1 is refused.
bool StrictlyInside(float value, float min, float max) { return min < value && value < max; }

}  // namespace

bool DogChewToy::IsInteract(Pet& pet) {
    return StrictlyInside(pet.Hungry(), _minHungryRequirement, _maxHungryRequirement) &&
           StrictlyInside(pet.Tiredness(), _minTirednessRequirement, _maxTirednessRequirement);
}

void DogChewToy::Use(Pet& pet) {
    ThrowableItem::Use(pet);
    SetChewToyVariable(pet, true);
    // Decided once per use: a pet that enters or leaves water later keeps the mode it started
    // with.
    _isChewing = !pet.IsInsideWater();
    engine::Transform* point = _isChewing ? pet.SocketTransform() : pet.MouthTransform();
    if (point) AttachTo(*point);
    if (_isChewing) pet.SetInteractable(false, true);
    else pet.SetItemInMouth(this);
    _currentPet = &pet;
}

void DogChewToy::Update() {
    Pet* pet = _currentPet.Get();
    // Scaling by frame time makes the gain independent of frame rate: 0.3 per second over a 0.02 s
    // frame adds 0.006.
    if (pet && _isChewing) pet->IncreaseExperience(_chewingExperience * FrameTime());
}

void DogChewToy::CancelUse(Pet& pet) {
    ThrowableItem::CancelUse(pet);
    SetChewToyVariable(pet, false);
    pet.SetInteractable(true, true);
    // Update pays experience while this reference is set, so clearing it ends the gain.
    _currentPet.Reset();
    if (!_isChewing) {
        pet.SetItemInMouth(nullptr);
        return;
    }
    pet.UpdateEnergy(_restoreEnergy);
    pet.UpdateHungry(_restoreHungry);
    if (AmountType() != AmountTypeEnum::COUNT) return;
    SetCurrentAmount(CurrentAmount() - 1);
    // Destruction comes last, after the pet has been released and restored; a toy at 1 drops to 0
    // and ends here.
    if (CurrentAmount() <= 0) DestroyToy();
}

std::string DogChewToy::GetAmountTitle() const { return WearTitle(*this); }

void DogChewToy::Describe(engine::TypeBuilder<DogChewToy>& t) {
    t.Base<ThrowableItem>()
        .Field("_chewingExperience", &DogChewToy::_chewingExperience).Min(0)
        .Field("_restoreEnergy", &DogChewToy::_restoreEnergy)
        .Field("_restoreHungry", &DogChewToy::_restoreHungry)
        .Field("_minTirednessRequirement", &DogChewToy::_minTirednessRequirement)
        .Field("_maxTirednessRequirement", &DogChewToy::_maxTirednessRequirement)
        .Field("_minHungryRequirement", &DogChewToy::_minHungryRequirement)
        .Field("_maxHungryRequirement", &DogChewToy::_maxHungryRequirement);
}

}  // namespace game
