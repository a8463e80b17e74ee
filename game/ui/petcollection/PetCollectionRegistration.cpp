/*
 * Registers the room's component types with the engine, each under the same string as its class
 * name. The strings are the link between content and code, so a renamed class should keep its
 * string unless the content changes too.
 */
#include "game/ui/petcollection/PetCollectionRegistration.h"

#include "engine/content/TypeBuilder.h"
#include "game/ui/petcollection/PetCollectionPanel.h"
#include "game/ui/petcollection/PetPageUI.h"
#include "game/ui/petcollection/PetPlatform.h"
#include "game/ui/petcollection/PetPlatformPool.h"
#include "game/ui/petcollection/PetSelectionItemUI.h"
#include "game/ui/petcollection/PetSelectionPopup.h"

namespace game {

void RegisterPetCollection() {
    engine::RegisterType<PetCollectionPanel>("PetCollectionPanel");
    engine::RegisterType<PetPageUI>("PetPageUI");
    engine::RegisterType<PetPlatform>("PetPlatform");
    engine::RegisterType<PetPlatformPool>("PetPlatformPool");
    engine::RegisterType<PetSelectionItemUI>("PetSelectionItemUI");
    engine::RegisterType<PetSelectionPopup>("PetSelectionPopup");
}

}  // namespace game
