/*
 * Lets the HUD open the pet-collection room through the game manager and the store through the UI
 * controller. Each handler does nothing while the singleton it needs is absent.
 */
#include "game/ui/petcollection/CollectionShortcuts.h"

#include "engine/content/TypeBuilder.h"
#include "game/core/GameManager.h"
#include "game/ui/UIController.h"

namespace game {

void CollectionShortcuts::OpenPetCollection() {
    if (GameManager* hub = GameManager::Instance()) hub->LoadPetCollection();
}

void CollectionShortcuts::OpenStore() {
    if (UIController* ui = UIController::Instance()) ui->ShowIAPMenu(true, true);
}

void CollectionShortcuts::Describe(engine::TypeBuilder<CollectionShortcuts>& t) {
    t.Method("OpenPetCollection", &CollectionShortcuts::OpenPetCollection).Method("OpenStore", &CollectionShortcuts::OpenStore);
}

}  // namespace game
