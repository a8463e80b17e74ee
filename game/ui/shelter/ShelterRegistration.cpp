/*
 * Registers the shelter's popup, menu and pet page as engine types, each under a string equal to
 * its class name.
 */
#include "game/ui/shelter/ShelterRegistration.h"

#include "engine/content/TypeBuilder.h"
#include "game/pets/LevelConfig.h"
#include "game/ui/shelter/PetDeletePopup.h"
#include "game/ui/shelter/PetShelterMenu.h"
#include "game/ui/shelter/ShelterPetPageUI.h"

namespace game {

void RegisterShelter() {
    engine::RegisterType<PetDeletePopup>("PetDeletePopup");
    engine::RegisterType<PetShelterMenu>("PetShelterMenu");
    engine::RegisterType<ShelterPetPageUI>("ShelterPetPageUI");
}

}  // namespace game
