/*
 * Makes the pets' behaviour-tree tasks, and the variable types they share, known to the engine by
 * name. RegisterBehaviour is the one entry point; it runs four helpers private to this file, one
 * each for variables, actions, conditions and movement. The grouping is for the reader only, since
 * every task goes through the same RegisterType call whichever helper holds it. A new task needs
 * its include and one line in a helper.
 */
#include "game/pets/behaviour/BehaviourRegistration.h"

#include "engine/bt/RegisterVariableType.h"
#include "engine/content/TypeBuilder.h"
#include "game/pets/Pet.h"
#include "game/pets/behaviour/Callback.h"
#include "game/pets/behaviour/CanUseItem.h"
#include "game/pets/behaviour/ComparePetState.h"
#include "game/pets/behaviour/ControlFlying.h"
#include "game/pets/behaviour/ControlHeadRotation.h"
#include "game/pets/behaviour/EnergyWait.h"
#include "game/pets/behaviour/IsAbove.h"
#include "game/pets/behaviour/IsDoorClosed.h"
#include "game/pets/behaviour/IsInsideHouse.h"
#include "game/pets/behaviour/IsPoop.h"
#include "game/pets/behaviour/LeashFollow.h"
#include "game/pets/behaviour/MoveInsideBounds.h"
#include "game/pets/behaviour/MoveInsideCage.h"
#include "game/pets/behaviour/PatrolGroup.h"
#include "game/pets/behaviour/PatrolNPC.h"
#include "game/pets/behaviour/PetJump.h"
#include "game/pets/behaviour/PetRotateTowards.h"
#include "game/pets/behaviour/PetWander.h"
#include "game/pets/behaviour/PickUpPet.h"
#include "game/pets/behaviour/PlayerHouseMovement.h"
#include "game/pets/behaviour/PoopTask.h"
#include "game/pets/behaviour/SearchForPetFurniture.h"
#include "game/pets/behaviour/SearchForPetItem.h"
#include "game/pets/behaviour/SearchForPoop.h"
#include "game/pets/behaviour/SetAnimatorBool.h"
#include "game/pets/behaviour/SetItem.h"
#include "game/pets/behaviour/SetPetState.h"
#include "game/pets/behaviour/SetTriggerWait.h"
#include "game/pets/behaviour/SharedVariables.h"
#include "game/pets/behaviour/SearchHamsterCageItem.h"
#include "game/pets/behaviour/ShowParticle.h"
#include "game/pets/behaviour/ShowPoopParticle.h"
#include "game/pets/behaviour/StopPetInteraction.h"
#include "game/pets/behaviour/StrayPoop.h"
#include "game/pets/behaviour/TransformActiveSelf.h"
#include "game/pets/behaviour/UseHamsterCageItem.h"
#include "game/pets/behaviour/UseItem.h"
#include "game/pets/behaviour/WithinTargetDistance.h"
#include "game/world/HouseDoor.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemController.h"
#include "game/world/items/ItemData.h"

namespace game {
namespace {

// What is registered is the ValueType inside each shared variable, not the wrapper, while the
// string carries the wrapper's name. For example, "SharedPetState" stands for the PetState value
// that ComparePetState compares, and "SharedAction" for the engine::TreeCallback that Callback
// runs. StrayPoop registers its own kind of variable, so that one is not spelled out here.
void RegisterSharedVariables() {
    engine::RegisterVariableType<SharedPet::ValueType>("SharedPet");
    engine::RegisterVariableType<SharedPetState::ValueType>("SharedPetState");
    engine::RegisterVariableType<SharedItem::ValueType>("SharedItem");
    engine::RegisterVariableType<SharedItemList::ValueType>("SharedItemList");
    engine::RegisterVariableType<SharedItemData::ValueType>("SharedItemData");
    engine::RegisterVariableType<SharedItemDataList::ValueType>("SharedItemDataList");
    engine::RegisterVariableType<SharedItemController::ValueType>("SharedItemController");
    engine::RegisterVariableType<SharedHouseDoor::ValueType>("SharedHouseDoor");
    engine::RegisterVariableType<SharedAction::ValueType>("SharedAction");
    StrayPoop::RegisterVariableKind();
}

// Tasks that do something to the pet, an item or the scene. Some finish within one update, as
// ControlFlying does, while others such as EnergyWait stay Running over many. Each string equals
// the class name but is separate from it, so a renamed class keeps its registered name until the
// string is changed too.
void RegisterActions() {
    engine::RegisterType<Callback>("Callback");
    engine::RegisterType<ControlFlying>("ControlFlying");
    engine::RegisterType<ControlHeadRotation>("ControlHeadRotation");
    engine::RegisterType<EnergyWait>("EnergyWait");
    engine::RegisterType<PetJump>("PetJump");
    engine::RegisterType<PetRotateTowards>("PetRotateTowards");
    engine::RegisterType<PickUpPet>("PickUpPet");
    engine::RegisterType<PoopTask>("PoopTask");
    engine::RegisterType<SetAnimatorBool>("SetAnimatorBool");
    engine::RegisterType<SetItem>("SetItem");
    engine::RegisterType<SetPetState>("SetPetState");
    engine::RegisterType<SetTriggerWait>("SetTriggerWait");
    engine::RegisterType<ShowParticle>("ShowParticle");
    engine::RegisterType<ShowPoopParticle>("ShowPoopParticle");
    engine::RegisterType<StopPetInteraction>("StopPetInteraction");
    engine::RegisterType<StrayPoop>("StrayPoop");
    engine::RegisterType<UseHamsterCageItem>("UseHamsterCageItem");
    engine::RegisterType<UseItem>("UseItem");
}

// Tasks that answer a question about the present state. CanUseItem, ComparePetState, IsDoorClosed
// and IsPoop answer Failure when the object they ask about is missing, so a tree cannot tell that
// from a plain no. IsInsideHouse has no fields and declares no Describe, yet is registered like
// the rest.
void RegisterConditions() {
    engine::RegisterType<CanUseItem>("CanUseItem");
    engine::RegisterType<ComparePetState>("ComparePetState");
    engine::RegisterType<IsAbove>("IsAbove");
    engine::RegisterType<IsDoorClosed>("IsDoorClosed");
    engine::RegisterType<IsInsideHouse>("IsInsideHouse");
    engine::RegisterType<IsPoop>("IsPoop");
    engine::RegisterType<TransformActiveSelf>("TransformActiveSelf");
    engine::RegisterType<WithinTargetDistance>("WithinTargetDistance");
}

// Tasks that move an animal or NPC, or search for something. WanderMovement and ItemSearch have no
// include of their own above; they come in through another header, so dropping an include that
// seems unneeded can break these lines.
void RegisterMovement() {
    engine::RegisterType<WanderMovement>("WanderMovement");
    engine::RegisterType<LeashFollow>("LeashFollow");
    engine::RegisterType<MoveInsideBounds>("MoveInsideBounds");
    engine::RegisterType<MoveInsideCage>("MoveInsideCage");
    engine::RegisterType<PlayerHouseMovement>("PlayerHouseMovement");
    engine::RegisterType<PetWander>("PetWander");
    engine::RegisterType<ItemSearch>("ItemSearch");
    engine::RegisterType<SearchForPetFurniture>("SearchForPetFurniture");
    engine::RegisterType<SearchForPoop>("SearchForPoop");
    engine::RegisterType<SearchForPetItem>("SearchForPetItem");
    engine::RegisterType<SearchHamsterCageItem>("SearchHamsterCageItem");
    engine::RegisterType<PatrolNPC>("PatrolNPC");
    engine::RegisterType<PatrolGroup>("PatrolGroup");
}

}  // namespace

// The variable types go in first, ahead of the tasks whose fields hold them.
void RegisterBehaviour() {
    RegisterSharedVariables();
    RegisterActions();
    RegisterConditions();
    RegisterMovement();
}

}  // namespace game
