#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"

namespace game {

class ItemData;

// The six-step tutorial on the hub; for now the scene hooks the hub calls and the completed flag
// that owned pets wait for.
class TutorialManager : public engine::Component {
public:
    // After an arrival in the world scene (and the pet-collection room closing over it).
    void OnWorldSceneLoaded() {}
    // After an arrival in the shop scene (and the pet-collection room closing over it).
    void OnShopSceneLoaded() {}
    bool IsVendorRewardAction() const { return false; }
    // The tutorial waits for the first pet to be placed into a slot.
    bool IsSpawnPetStep() const { return false; }
    // Pets were placed into slots in the pet-collection room.
    void OnPetSpawned() {}

    // The player placed a food bowl.
    void OnFoodBowlPlaced() {}
    // A food bag poured into a bowl at the feeding step.
    void CompleteTutorial() {}
    bool IsCompleted() const { return _isCompleted; }
    int CurrentTutorialStep() const { return 0; }
    const ItemData* HintItemData() const { return nullptr; }
    // Marks the tutorial done; completing it lets every live owned pet's tree run.
    void SetIsCompleted(bool completed);

    static void Describe(engine::TypeBuilder<TutorialManager>& t);

private:
    bool _isCompleted = false;
};

}  // namespace game
