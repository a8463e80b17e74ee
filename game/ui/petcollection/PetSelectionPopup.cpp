/*
 * Shows the carried pets as rows while the popup is enabled and hands the chosen one to the
 * collection panel. Enabling it either lists the pets or shows a warning, depending on where the
 * player is. A row's tap returns through OnPetSelected, which moves the pet from the inventory to
 * the panel's current page. Disabling destroys the rows, so each opening builds them from the
 * inventory as it then stands.
 */
#include "game/ui/petcollection/PetSelectionPopup.h"

#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/progression/QuestManager.h"
#include "game/ui/petcollection/PetCollectionPanel.h"
#include "game/ui/petcollection/PetSelectionItemUI.h"
#include "game/world/Player.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/ItemData.h"
#include "game/world/items/PetItem.h"
#include "platform/Platform.h"

namespace game {
namespace {

InventoryController* Inventory() {
    const GameManager* hub = GameManager::Instance();
    return hub ? hub->InventoryController() : nullptr;
}

}  // namespace

void PetSelectionPopup::OnEnable() {
    const Player* player = Player::Instance();
    if (player && player->IsInsideProperty()) {
        ListCarriedPets();
    } else {
        // A missing player counts as being away from home.
        ShowWarning(BACK_HOME_TERM);
    }
}

void PetSelectionPopup::ShowWarning(const char* term) {
    if (engine::ui::Text* warning = _warningMessage.Get()) {
        warning->Owner().SetActive(true);
        warning->SetText(engine::Runtime::Get().Platform().Terms().Translate(term));
    }
    // The warning and the name object exclude each other; ListCarriedPets switches them the
    // opposite way.
    if (engine::GameObject* name = _petNameObject.Get()) name->SetActive(false);
}

void PetSelectionPopup::ListCarriedPets() {
    const InventoryController* inventory = Inventory();
    if (!inventory || inventory->PetItems().empty()) return ShowWarning(NO_PETS_TERM);
    if (engine::ui::Text* warning = _warningMessage.Get()) warning->Owner().SetActive(false);
    if (engine::GameObject* name = _petNameObject.Get()) name->SetActive(true);
    engine::GameObject* container = _container.Get();
    if (!container || !_petSelectionItem) return;
    // One row is made per stack, for its first item; stacks whose first item is missing or is no
    // pet are passed over.
    for (const InventoryItemData& stack : inventory->PetItems()) {
        auto* petItem = dynamic_cast<PetItem*>(stack.FirstItem());
        if (!petItem) continue;
        engine::GameObject* object = engine::Instantiate(*_petSelectionItem, &container->GetTransform());
        PetSelectionItemUI* row = object ? object->GetComponent<PetSelectionItemUI>() : nullptr;
        if (!row) continue;
        row->SetData(petItem, this);
        _currentItems.emplace_back(row);
    }
}

void PetSelectionPopup::OnDisable() {
    for (const engine::Ref<PetSelectionItemUI>& ref : _currentItems) {
        // A row may already be gone, so each reference is resolved before its object is destroyed.
        if (PetSelectionItemUI* row = ref.Get()) engine::Runtime::Get().Destroy(row->Owner());
    }
    _currentItems.clear();
}

// The order matters: the panel must accept the pet before anything is taken away, and the
// inventory and the quests still need the live item, so destroying it comes last. A null item or a
// missing panel changes nothing.
void PetSelectionPopup::OnPetSelected(PetItem* petItem) {
    PetCollectionPanel* panel = _petCollectionPanel.Get();
    if (!petItem || !panel) return;
    // A page that already has its pet (or is no slot) takes no second one: the pet stays carried.
    if (!panel->OnPetSelected(panel->CurrentPage(), *petItem)) return;
    if (InventoryController* inventory = Inventory()) inventory->RemovePetItem(*petItem);
    const GameManager* hub = GameManager::Instance();
    if (QuestManager* quests = hub ? hub->QuestManager() : nullptr; quests && petItem->ItemData()) {
        quests->OnPetSpawned(petItem->ItemData());
    }
    // The page's preview stands for it now; the carried item is spent.
    engine::Runtime::Get().Destroy(petItem->Owner());
}

void PetSelectionPopup::Describe(engine::TypeBuilder<PetSelectionPopup>& t) {
    t.Field("_petCollectionPanel", &PetSelectionPopup::_petCollectionPanel)
        .Field("_petSelectionItem", &PetSelectionPopup::_petSelectionItem)
        .Field("_container", &PetSelectionPopup::_container)
        .Field("_warningMessage", &PetSelectionPopup::_warningMessage)
        .Field("_petNameObject", &PetSelectionPopup::_petNameObject);
}

}  // namespace game
