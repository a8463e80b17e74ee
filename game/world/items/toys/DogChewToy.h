#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Ref.h"
#include "game/world/items/ThrowableItem.h"

#include <string>

namespace game {

// A chew toy: a dog chews it on its socket for experience over time (and, when done, a little
// energy and food), or carries it in its mouth while in water. A wearing toy loses a unit per chew.
class DogChewToy : public ThrowableItem {
public:
    void Use(Pet& pet) override;
    void CancelUse(Pet& pet) override;
    std::string GetAmountTitle() const override;
    // Only a dog whose hunger and tiredness both lie strictly inside their windows takes it.
    bool IsInteract(Pet& pet) override;
    void DestroyToy() { RemoveAndDestroy(); }
    bool IsChewing() const { return _isChewing; }

    void Update() override;

    static void Describe(engine::TypeBuilder<DogChewToy>& t);

private:
    float _chewingExperience = 0.3f;  // per second
    float _restoreEnergy = 0.0f;
    float _restoreHungry = 0.0f;
    float _minTirednessRequirement = 0.0f;
    float _maxTirednessRequirement = 1.0f;
    float _minHungryRequirement = 0.0f;
    float _maxHungryRequirement = 1.0f;
    engine::Ref<Pet> _currentPet;
    bool _isChewing = false;
};

}  // namespace game
