/*
 * Runs the pet-collection room from opening to closing. Start builds a preview pet and a page for
 * each saved record, adds a purchase page while below the limit, and then hands page changes from
 * the scroller to OnPageChanged. A slot's index is shared by the page list, the pet list and the
 * registry, so the lists must grow in step; the purchase page is the one page without an entry in
 * the pet list. Choosing a pet only queues it, and ClosePetCollection turns the queue into real
 * pets before it saves and unloads.
 */
#include "game/ui/petcollection/PetCollectionPanel.h"

#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingManager.h"
#include "game/core/Utils.h"
#include "game/pets/Pet.h"
#include "game/pets/PetController.h"
#include "game/pets/PetNameData.h"
#include "game/pets/PetSlotCollection.h"
#include "game/progression/TutorialManager.h"
#include "game/ui/RateUsPopup.h"
#include "game/ui/UIController.h"
#include "game/ui/petcollection/PetPageUI.h"
#include "game/ui/petcollection/PetPlatform.h"
#include "game/ui/petcollection/PetPlatformPool.h"
#include "game/ui/petcollection/PetSelectionPopup.h"
#include "game/ui/shop/PreviewCopy.h"
#include "game/world/Player.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/ItemData.h"
#include "game/world/items/PetItem.h"

#include <cstdlib>

namespace game {
namespace {

// Where a pet adopted outside the world appears once the world is loaded: before the player.
constexpr float ADOPT_DISTANCE = 0.4f;
// Every third pet in a slot offers the rating popup.
constexpr int RATE_US_EVERY = 3;

GameManager* Hub() { return GameManager::Instance(); }
// Null when there is no game manager, so a non-null result also proves that Hub() is usable.
PetController* Registry() { return Hub() ? Hub()->PetController() : nullptr; }
bool IsWorldSceneLoaded() { return Hub() && Hub()->WorldSceneManager(); }

// Without name data every new pet gets the fallback name instead of an empty one.
std::string RandomName(PetNameData* names) { return names ? names->GetRandomName() : PetNameData::FALLBACK_NAME; }

}  // namespace

// Keeps one entry per slot, nulls included, so that an index into the result is still a slot
// index.
std::vector<Pet*> PetCollectionPanel::Pets() const {
    std::vector<Pet*> pets;
    for (const engine::Ref<Pet>& pet : _pets) pets.push_back(pet.Get());
    return pets;
}

// The order matters: the pool comes first because previews are parented to it, pets come before
// the pages that show them, and the layout runs once all pages exist.
void PetCollectionPanel::Start() {
    if (PetPlatformPool* pool = _petPlatformPool.Get()) pool->InitPool();
    if (PetController* registry = Registry()) {
        for (const PetSave& record : registry->SavedPets()) {
            // An empty record still adds a null entry, which keeps later pets at their own slot
            // index.
            _pets.emplace_back(record.IsEmpty() ? nullptr : MakePreview(record));
        }
    }
    for (size_t i = 0; i < _pets.size(); ++i) {
        if (PetPageUI* page = AddPage()) page->SetData(static_cast<int>(i), _pets[i].Get());
    }
    // Tested after the slot pages are made, because the limit is compared with the page count.
    // With 3 slots and a limit of 5, the purchase page gets index 3.
    if (IsBelowSlotLimit()) AddSlotPurchasePage();
    SetPagesVisibility();
    engine::ui::PageScrollView* scroller = _pageScroller.Get();
    if (scroller) {
        scroller->LayoutPages();
        // The listener captures a reference and looks the panel up on each call, so it does
        // nothing once the panel no longer resolves.
        scroller->OnPageSettled().AddListener([self = engine::Ref<PetCollectionPanel>(this)](int page) {
            if (PetCollectionPanel* panel = self.Get()) panel->OnPageChanged(page);
        });
    }
    const InventoryController* inventory = Hub() ? Hub()->InventoryController() : nullptr;
    // With no carried pets to place, or no scroller, the room stays on page 0 and only its title,
    // button and popup are brought up to date.
    if (!inventory || inventory->PetItems().empty() || !scroller) return PageChangeStep(0);
    // Falls back to the last page when no slot is empty; otherwise the loop picks the first empty
    // one, so a carried pet can be placed at once.
    int target = static_cast<int>(_petPages.size()) - 1;
    for (size_t i = 0; i < _petPages.size(); ++i) {
        if (const PetPageUI* page = _petPages[i].Get(); page && page->IsEmptySlot()) {
            target = static_cast<int>(i);
            break;
        }
    }
    scroller->GoToPage(target, true);
    // Called directly, so the current page, visibility and title are right whether or not the
    // scroller reports this jump.
    OnPageChanged(target);
}

Pet* PetCollectionPanel::MakePreview(const PetItem& petItem) const {
    const PetPlatformPool* pool = _petPlatformPool.Get();
    if (!pool || !petItem.PetPrefab()) return nullptr;
    Pet* pet = PreviewCopy::MakePet(*petItem.PetPrefab(), pool->GetTransform());
    // Previews wait inactive under the pool; a turntable activates one when it takes it.
    if (pet) pet->Owner().SetActive(false);
    return pet;
}

// Finds the item by the record's GUID, builds the preview from it, and then copies the saved state
// over. Returns null if the registry, item or preview copy is unavailable.
Pet* PetCollectionPanel::MakePreview(const PetSave& record) const {
    PetController* registry = Registry();
    const PetItem* petItem = registry ? registry->GetPetItemByGUID(record.ItemGuid) : nullptr;
    Pet* pet = petItem ? MakePreview(*petItem) : nullptr;
    if (!pet) return nullptr;
    pet->SetExperience(record.Experience);
    pet->SetFood(record.Food);
    pet->SetEnergy(record.Energy);
    pet->SetPetName(record.PetName);
    pet->SetColorVariation(record.ColorVariation);
    return pet;
}

PetPageUI* PetCollectionPanel::AddPage() {
    engine::GameObject* content = _pageContent.Get();
    if (!content || !_petPageUiPrefab) return nullptr;
    engine::GameObject* object = engine::Instantiate(*_petPageUiPrefab, &content->GetTransform());
    PetPageUI* page = object ? object->GetComponent<PetPageUI>() : nullptr;
    if (!page) {
        // An instance without the page component is destroyed, so the scroller's content holds no
        // page that the list does not know.
        if (object) engine::Runtime::Get().Destroy(*object);
        return nullptr;
    }
    page->Setup(this, _petPlatformPool.Get());
    _petPages.emplace_back(page);
    return page;
}

void PetCollectionPanel::AddSlotPurchasePage() {
    const int index = static_cast<int>(_petPages.size());
    if (PetPageUI* page = AddPage()) page->SetSlotPurchase(index);
}

// Counts pages, not pets. Once a purchase page has been turned into a slot, it counts as a slot
// here.
bool PetCollectionPanel::IsBelowSlotLimit() const {
    return _petSlotCollection && static_cast<int>(_petPages.size()) < _petSlotCollection->SlotLimit();
}

void PetCollectionPanel::OnPageChanged(int page) {
    _currentPage = page;
    SetPagesVisibility();
    PageChangeStep(page);
}

// Activating a page makes it borrow a turntable and deactivating returns it, so this range also
// bounds how many turntables are in use. With a count of 3 and page 4 current, pages 2 to 6 are
// active.
void PetCollectionPanel::SetPagesVisibility() const {
    for (size_t i = 0; i < _petPages.size(); ++i) {
        if (PetPageUI* page = _petPages[i].Get()) {
            page->Owner().SetActive(std::abs(_currentPage - static_cast<int>(i)) < _enabledPagesCount);
        }
    }
}

// A pet slot shows the shuffle button, an empty slot shows the selection popup, and a purchase
// page shows neither. An index outside the list hides both and clears the title.
void PetCollectionPanel::PageChangeStep(int page) {
    const bool known = page >= 0 && static_cast<size_t>(page) < _petPages.size();
    const PetPageUI* shown = known ? _petPages[static_cast<size_t>(page)].Get() : nullptr;
    if (engine::ui::Button* shuffle = _shuffleButton.Get()) shuffle->Owner().SetActive(shown && shown->IsPetSlot());
    if (PetSelectionPopup* popup = _petSelectionPopup.Get()) popup->Owner().SetActive(shown && shown->IsEmptySlot());
    if (engine::ui::Text* title = _titleText.Get()) title->SetText(shown ? shown->PageTitle() : std::string());
}

void PetCollectionPanel::AddSlot() {
    if (_petPages.empty()) return;
    PetPageUI* purchase = _petPages.back().Get();
    // The purchase page can only be the last one, so any other last page means there is nothing to
    // convert.
    if (!purchase || !purchase->IsSlotPurchase()) return;
    const int index = static_cast<int>(_petPages.size()) - 1;
    // The pet list gains its null entry here, which brings it level with the converted page;
    // without it OnPetSelected would treat the slot as taken.
    _pets.emplace_back();
    purchase->SetData(index, nullptr);
    // The converted page is already counted. With a limit of 5, buying on page index 3 adds a
    // purchase page at index 4, and buying on index 4 adds none.
    if (IsBelowSlotLimit()) AddSlotPurchasePage();
    if (engine::ui::PageScrollView* scroller = _pageScroller.Get()) scroller->LayoutPages();
    _currentPage = index;
    SetPagesVisibility();
    PageChangeStep(index);
    if (PetController* registry = Registry()) registry->AddSlot();
}

bool PetCollectionPanel::OnPetSelected(int petIndex, const PetItem& petItem) {
    if (petIndex < 0 || static_cast<size_t>(petIndex) >= _petPages.size()) return false;
    PetPageUI* page = _petPages[static_cast<size_t>(petIndex)].Get();
    // An index beyond the pet list counts as taken, which also guards the write to that list
    // further down.
    const bool taken = static_cast<size_t>(petIndex) >= _pets.size() || _pets[static_cast<size_t>(petIndex)].Get();
    if (!page || !page->IsEmptySlot() || taken) {
        return false;
    }
    Pet* pet = MakePreview(petItem);
    // The preview is made before any state changes, so a failure leaves the slot empty and
    // choosable.
    if (!pet) return false;
    pet->SetPetName(RandomName(_petNameData));
    pet->SetColorVariation(petItem.CurrentAmount());
    // Only queued with its slot index; the registry hears of the pet when the room closes.
    _petsToSpawn.emplace_back(petIndex, engine::Ref<Pet>(pet));
    _pets[static_cast<size_t>(petIndex)] = engine::Ref<Pet>(pet);
    page->SetData(petIndex, pet);
    page->ShowPetOnPlatform();
    if (PetPlatform* platform = page->PetPlatform()) platform->ShowSpawnParticles();
    PageChangeStep(petIndex);
    PopIn(*pet);
    // The new pet is already in the list, so the count is at least 1 and the offer comes at 3, 6,
    // 9 and so on.
    if (PetSlotsFilled() % RATE_US_EVERY == 0 && !RateUsPopup::IsAppRated()) OfferRating();
    return true;
}

// Hides the pet by setting its scale to zero and restores the remembered scale after the delay.
// The delay is held in seconds and passed in milliseconds, so 0.3 becomes 300.
void PetCollectionPanel::PopIn(Pet& pet) {
    engine::Transform& transform = pet.GetTransform();
    const engine::Vector3 fullSize = transform.LocalScale();
    transform.SetLocalScale({});
    Utils::SetTimeout([ref = engine::Ref<Pet>(&pet), fullSize] {
        if (Pet* grown = ref.Get()) grown->GetTransform().SetLocalScale(fullSize);
    }, static_cast<int>(_popInDelay * 1000.0f), *this);
}

void PetCollectionPanel::OfferRating() {
    Utils::SetTimeout([] {
        if (UIController* ui = UIController::Instance()) ui->ShowRateUs();
    }, static_cast<int>(_rateUsDelay * 1000.0f), *this);
}

int PetCollectionPanel::PetSlotsFilled() const {
    int filled = 0;
    for (const engine::Ref<Pet>& pet : _pets) filled += pet.Get() ? 1 : 0;
    return filled;
}

void PetCollectionPanel::ShufflePetName() {
    if (_currentPage < 0 || static_cast<size_t>(_currentPage) >= _petPages.size()) return;
    PetPageUI* page = _petPages[static_cast<size_t>(_currentPage)].Get();
    Pet* preview = page ? page->GetPet() : nullptr;
    if (!preview) return;
    const std::string name = RandomName(_petNameData);
    if (engine::ui::Text* title = _titleText.Get()) title->SetText(name);
    PetController* registry = Registry();
    // A live pet in the world is renamed directly. A pet chosen in this visit has neither a live
    // pet nor a filled record yet, so its name is kept on the preview, where adoption reads it.
    if (Pet* live = registry ? registry->PetAt(_currentPage) : nullptr) {
        live->SetPetName(name);
    } else if (registry && static_cast<size_t>(_currentPage) < registry->SavedPets().size()) {
        // Outside the world only the record holds the pet: the new name goes there.
        PetSave& record = registry->SavedPets()[static_cast<size_t>(_currentPage)];
        if (!record.IsEmpty()) record.PetName = name;
    }
    preview->SetPetName(name);
    // The page keeps its own copy of the title, which PageChangeStep shows again when the player
    // scrolls back.
    page->SetPageTitle(name);
}

void PetCollectionPanel::ShowPetSelection() {
    if (PetSelectionPopup* popup = _petSelectionPopup.Get()) popup->Owner().SetActive(true);
}

void PetCollectionPanel::OnIAPButton() {
    if (UIController* ui = UIController::Instance()) ui->ShowIAPMenu(true, false);
}

// Turns each queued preview into a spawned pet or a saved record, skipping those whose preview or
// item can't be found. The tutorial is told once, and only if at least one adoption succeeded.
void PetCollectionPanel::AdoptChosenPets() {
    PetController* registry = Registry();
    if (!registry) return;
    const bool inWorld = IsWorldSceneLoaded();
    bool adopted = false;
    for (const auto& [index, ref] : _petsToSpawn) {
        const Pet* preview = ref.Get();
        const ItemData* data = preview ? preview->ItemData() : nullptr;
        const PetItem* petItem = data ? registry->GetPetItemByGUID(data->ItemGuid()) : nullptr;
        if (!petItem) continue;
        if (inWorld) {
            Pet* pet = registry->SpawnPet(index, petItem->PetPrefab(), preview->PetName());
            if (pet) pet->SetColorVariation(preview->ColorVariation());
            adopted = adopted || pet;
            continue;
        }
        PetSave record = preview->ToPetSave();
        const Player* player = Player::Instance();
        const TransformSave pose = player ? player->SavTransformSave() : TransformSave();
        // Steps from the saved player position along its facing direction by 0.4 units, and the
        // pet takes the player's rotation. Without a player a default pose is used.
        const engine::Vector3 before = pose.Position + pose.Rotation * engine::Vector3::Forward() * ADOPT_DISTANCE;
        record.TransformSave = TransformSave(before, pose.Rotation);
        // RecordPet stands on the left of the || so that it runs for every pet; the other way
        // round, it would be skipped after the first success.
        adopted = registry->RecordPet(index, record) || adopted;
    }
    // Emptied so that another call could not adopt the same pets twice.
    _petsToSpawn.clear();
    if (!adopted) return;
    if (TutorialManager* tutorial = Hub()->TutorialManager()) tutorial->OnPetSpawned();
}

void PetCollectionPanel::ClosePetCollection() {
    // A second press while the room is unloading must not save or unload again.
    if (_isClosing) return;
    _isClosing = true;
    // Adoption comes before saving and unloading, since it reads the preview pets and changes the
    // records.
    AdoptChosenPets();
    GameManager* hub = Hub();
    if (!hub) return;
    // Outside the world the hub writes the pet records as they stand; the coins paid for a slot
    // and the carried pets placed here are written with them.
    if (!IsWorldSceneLoaded() && hub->LoadingManager()) {
        hub->LoadingManager()->SavePlayer();
        hub->LoadingManager()->SaveInventory();
    }
    hub->UnloadPetCollection();
}

// Publishes fields and button handlers under the names that content uses, so renaming a string
// breaks its link to content. The minimum of 1 for the page count matters: at 0 even the current
// page would be inactive.
void PetCollectionPanel::Describe(engine::TypeBuilder<PetCollectionPanel>& t) {
    t.Field("_petPlatformPool", &PetCollectionPanel::_petPlatformPool)
        .Field("petPageUiPrefab", &PetCollectionPanel::_petPageUiPrefab)
        .Field("_petSelectionPopup", &PetCollectionPanel::_petSelectionPopup)
        .Field("_pageScroller", &PetCollectionPanel::_pageScroller)
        .Field("_titleText", &PetCollectionPanel::_titleText)
        .Field("_pageContent", &PetCollectionPanel::_pageContent)
        .Field("_shuffleButton", &PetCollectionPanel::_shuffleButton)
        .Field("_enabledPagesCount", &PetCollectionPanel::_enabledPagesCount).Min(1)
        .Field("_petNameData", &PetCollectionPanel::_petNameData)
        .Field("_petSlotCollection", &PetCollectionPanel::_petSlotCollection)
        .Field("_popInDelay", &PetCollectionPanel::_popInDelay).Min(0)
        .Field("_rateUsDelay", &PetCollectionPanel::_rateUsDelay).Min(0)
        .Method("ClosePetCollection", &PetCollectionPanel::ClosePetCollection)
        .Method("ShufflePetName", &PetCollectionPanel::ShufflePetName)
        .Method("ShowPetSelection", &PetCollectionPanel::ShowPetSelection)
        .Method("OnIAPButton", &PetCollectionPanel::OnIAPButton);
}

}  // namespace game
