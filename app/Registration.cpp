/*
 * Gathers the registration functions of the engine and the game's subsystems into one sequence and
 * guards it against running twice. RegisterAll is the way in; the sequence sits in a private
 * helper, with the engine first. A new subsystem needs both its include and its call here, placed
 * according to when its services must start.
 */
#include "app/Registration.h"

#include "engine/EngineRegistration.h"
#include "game/core/CoreRegistration.h"
#include "game/core/dev/DevRegistration.h"
#include "game/minigame/MinigameRegistration.h"
#include "game/npc/NpcRegistration.h"
#include "game/pets/PetsRegistration.h"
#include "game/pets/behaviour/BehaviourRegistration.h"
#include "game/pets/presentation/PresentationRegistration.h"
#include "game/pets/tricks/TricksRegistration.h"
#include "game/progression/ProgressionRegistration.h"
#include "game/save/SaveRegistration.h"
#include "game/services/ServicesRegistration.h"
#include "game/ui/UiRegistration.h"
#include "game/ui/shelter/ShelterRegistration.h"
#include "game/ui/petcollection/PetCollectionRegistration.h"
#include "game/ui/shop/ShopRegistration.h"
#include "game/world/WorldRegistration.h"
#include "game/world/doors/DoorsRegistration.h"
#include "game/world/items/ItemsRegistration.h"
#include "game/world/items/hamster/HamsterSetRegistration.h"
#include "game/world/placement/PlacementRegistration.h"
#include "game/world/water/WaterRegistration.h"
#include "game/world/scenery/SceneryRegistration.h"

namespace app {

namespace {

// Has no guard of its own, so call it only through RegisterAll; a second call would run every
// registration again.
void RegisterEverySubsystem() {
    engine::RegisterEngine();
    game::RegisterCore();
    game::RegisterSave();
    game::RegisterServices();
    game::RegisterProgression();
    game::RegisterWorld();
    game::RegisterDoors();
    game::RegisterItems();
    game::RegisterHamsterSet();
    game::RegisterWaterMovement();
    game::RegisterPlacement();
    game::RegisterTricks();
    game::RegisterScenery();
    game::RegisterPets();
    game::RegisterPresentation();
    game::RegisterBehaviour();
    game::RegisterNpc();
    game::RegisterUi();
    game::RegisterShelter();
    game::RegisterShop();
    game::RegisterPetCollection();
    game::RegisterDevTools();
    game::RegisterMinigame();
}

}  // namespace

// The comma expression runs the registrations and then yields true as the static's initial value.
// C++ performs that initialisation once, even with concurrent callers; if a registration throws,
// the static stays uninitialised and the next call starts again from the top of the list.
void RegisterAll() {
    // Once: a test may stand in for a registered serializer, and a later run must not undo it.
    static const bool registered = (RegisterEverySubsystem(), true);
    (void)registered;
}

}  // namespace app
