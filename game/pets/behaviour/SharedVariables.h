#pragma once

#include "engine/bt/SharedTypes.h"
#include "game/pets/behaviour/TaskWarnings.h"
#include "engine/object/Ref.h"
#include "game/pets/PetState.h"

#include <utility>
#include <vector>

namespace game {

class HouseDoor;
class Item;
class ItemController;
class ItemData;
class Pet;
class PetBase;

// The typed tree variables through which the game hands its objects to the pets' tasks.
using SharedPet = engine::SharedVariable<engine::Ref<Pet>>;
using SharedPetState = engine::SharedVariable<PetState>;
using SharedItem = engine::SharedVariable<engine::Ref<Item>>;
using SharedItemList = engine::SharedVariable<std::vector<engine::Ref<Item>>>;
using SharedItemData = engine::SharedVariable<ItemData*>;
using SharedItemDataList = engine::SharedVariable<std::vector<ItemData*>>;
using SharedItemController = engine::SharedVariable<engine::Ref<ItemController>>;
using SharedHouseDoor = engine::SharedVariable<engine::Ref<HouseDoor>>;
// A trick's completion callback, the last argument of "StateAction" and "TriggerAction".
using SharedAction = engine::SharedCallback;

// The object an input holds: null when it is unbound or the object is gone.: null when it is unbound or its pet is gone.
template <class T>
T* ValueOf(const engine::SharedVariable<engine::Ref<T>>& input) {
    return input.Value().Get();
}

// Puts an input back to a default constant, unbinding it.
template <class T>
void ResetTo(engine::SharedVariable<T>& input, T value) {
    input.Clear();
    input.SetConstant(std::move(value));
}

}  // namespace game
