/*
 * Registers the pets' assets, animal classes, controller and tricks with the engine, each under a
 * string equal to its class name.
 */
#include "game/pets/PetsRegistration.h"

#include "engine/content/TypeBuilder.h"
#include "game/pets/Cat.h"
#include "game/pets/Dog.h"
#include "game/pets/Hamster.h"
#include "game/pets/LevelConfig.h"
#include "game/pets/Parrot.h"
#include "game/pets/PetBehaviorSettings.h"
#include "game/pets/PetAction.h"
#include "game/pets/PetController.h"
#include "game/pets/PetNameData.h"
#include "game/pets/PetSettings.h"
#include "game/pets/PetSlotCollection.h"
#include "game/pets/PoopsData.h"

namespace game {

// The engine is given the string, so renaming a class does not change its registered name by
// itself. PetSlotData is no asset but the element type of PetSlotCollection's list, and has its
// own entry. PetBase has no include of its own here and comes in through another header.
void RegisterPets() {
    engine::RegisterType<LevelConfig>("LevelConfig");
    engine::RegisterType<PetSettings>("PetSettings");
    engine::RegisterType<PetBehaviorSettings>("PetBehaviorSettings");
    engine::RegisterType<PoopsData>("PoopsData");
    engine::RegisterType<PetNameData>("PetNameData");
    engine::RegisterType<PetSlotData>("PetSlotData");
    engine::RegisterType<PetSlotCollection>("PetSlotCollection");
    engine::RegisterType<PetBase>("PetBase");
    engine::RegisterType<Pet>("Pet");
    engine::RegisterType<Dog>("Dog");
    engine::RegisterType<Cat>("Cat");
    engine::RegisterType<Hamster>("Hamster");
    engine::RegisterType<Parrot>("Parrot");
    engine::RegisterType<PetController>("PetController");
    engine::RegisterType<PetAction>("PetAction");
}

}  // namespace game
