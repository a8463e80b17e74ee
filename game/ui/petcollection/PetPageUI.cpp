/*
 * Shows one page of the room and handles the purchase of a slot. The panel calls Setup, then puts
 * the page into a state with SetData or SetSlotPurchase, each of which resets what the other one
 * set. While enabled, the page borrows a turntable from the pool, and Update keeps it under the
 * page as it scrolls; disabling gives it back. A purchase takes the price first and then asks the
 * panel for the slot, which calls SetData on this same page.
 */
#include "game/ui/petcollection/PetPageUI.h"

#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/pets/LevelConfig.h"
#include "game/pets/Pet.h"
#include "game/pets/PetSettings.h"
#include "game/pets/PetSlotCollection.h"
#include "game/progression/TutorialManager.h"
#include "game/ui/UIController.h"
#include "game/ui/petcollection/PetCollectionPanel.h"
#include "game/ui/petcollection/PetPlatform.h"
#include "game/ui/petcollection/PetPlatformPool.h"
#include "game/ui/shop/ItemPreviewController.h"
#include "game/ui/shop/PriceText.h"
#include "game/world/Player.h"
#include "platform/Platform.h"

#include <cmath>

namespace game {
namespace {

std::string Translate(const char* term) { return engine::Runtime::Get().Platform().Terms().Translate(term); }

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* label = text.Get()) label->SetText(value);
}

// Sets the value without raising the slider's change event, since this is a display update and not
// player input.
void SetSlider(const engine::Ref<engine::ui::Slider>& slider, float value) {
    if (engine::ui::Slider* target = slider.Get()) target->SetValueWithoutNotify(value);
}

bool IsSpawnPetStep() {
    const GameManager* hub = GameManager::Instance();
    const TutorialManager* tutorial = hub ? hub->TutorialManager() : nullptr;
    return tutorial && tutorial->IsSpawnPetStep();
}

}  // namespace

Pet* PetPageUI::GetPet() const { return _pet.Get(); }
game::PetPlatform* PetPageUI::PetPlatform() const { return _petPlatform.Get(); }



void PetPageUI::Setup(PetCollectionPanel* panel, PetPlatformPool* pool) {
    _petCollectionPanel = engine::Ref<PetCollectionPanel>(panel);
    _petPlatformPool = engine::Ref<PetPlatformPool>(pool);
}

// A null pet makes this an empty slot. It also clears the purchase state, so the buy handlers
// refuse any further press on a page that has just been bought.
void PetPageUI::SetData(int index, Pet* pet) {
    _index = index;
    _pet = engine::Ref<Pet>(pet);
    _isEmptySlot = pet == nullptr;
    _isSlotPurchase = false;
    SetActive(_addPetImage, _isEmptySlot);
    SetActive(_addSlotContainer, false);
    _pageTitle = pet ? pet->PetName() : Translate(EMPTY_SLOT_TERM);
    SetActive(_petStats, pet != nullptr);
    if (pet) ShowStats(*pet);
    // A page given another slot must not keep showing the turntable's earlier pet.
    if (IsActiveAndEnabled()) ShowPetOnPlatform();
}

void PetPageUI::ShowStats(const Pet& pet) const {
    SetSlider(_loyaltySlider, pet.LoyaltyLevelPercent());
    // Energy and food are divided by 100 for the slider, so 75 becomes 0.75.
    SetSlider(_energySlider, pet.Energy() / 100.0f);
    SetSlider(_foodSlider, pet.Food() / 100.0f);
    SetText(_loyaltyLevel, LevelText(pet));
}

// Levels count from 0 inside and from 1 on screen, so level 0 reads "1", as does a pet without
// level data. Parrots show the maximum term whatever their experience.
std::string PetPageUI::LevelText(const Pet& pet) const {
    const game::PetSettings* settings = pet.PetSettings();
    const LevelConfig* levels = settings ? settings->LevelConfig() : nullptr;
    if (pet.PetType() == PetType::PARROT || (levels && levels->IsMaxLevel(pet.Experience()))) return Translate(MAX_LEVEL_TERM);
    const int level = levels ? levels->GetCurrentLevel(pet.Experience()) : 0;
    return std::to_string(level + 1);
}

void PetPageUI::SetSlotPurchase(int index) {
    _index = index;
    _pet = engine::Ref<Pet>();
    _isEmptySlot = false;
    _isSlotPurchase = true;
    _pageTitle = Translate(ADD_SLOT_TERM);
    SetActive(_addPetImage, false);
    SetActive(_addSlotContainer, true);
    SetActive(_petStats, false);
    // Price data is read only for an index within the slot limit; otherwise the page keeps the
    // prices it already had.
    if (_petSlotCollection && index >= 0 && index < _petSlotCollection->SlotLimit()) {
        _petSlotData = _petSlotCollection->GetPetSlotData(index);
    }
    SetText(_primaryCurrencyPrice, PriceText::Format(_petSlotData.PrimaryCurrencyPrice));
    SetText(_secondaryCurrencyPrice, PriceText::Format(_petSlotData.SecondaryCurrencyPrice));
    const Player* player = Player::Instance();
    if (engine::ui::Button* coins = _primaryCurrencyPriceButton.Get()) {
        // Only the coin button is disabled when the price is out of reach. The diamond button
        // stays usable, because its handler opens the store in that case.
        coins->SetInteractable(player && player->PrimaryCurrency() >= _petSlotData.PrimaryCurrencyPrice);
    }
    if (index == 0) SetActive(_tutorialHint, IsSpawnPetStep());
    if (IsActiveAndEnabled()) ShowPetOnPlatform();
}

void PetPageUI::BuyPrimaryCurrency() {
    Player* player = Player::Instance();
    // A negative price counts as 0, so buying can never add coins.
    const int price = std::max(_petSlotData.PrimaryCurrencyPrice, 0);
    // Checked here as well as by the button, so the coins never go below 0.
    if (!_isSlotPurchase || !player || player->PrimaryCurrency() < price) return;
    // Charged before the slot is added, because adding it turns this page into an empty slot. A
    // price of 30 is passed as -30.
    player->UpdatePrimaryCurrency(-price);
    AddSlot();
}

void PetPageUI::BuySecondaryCurrency() {
    Player* player = Player::Instance();
    if (!_isSlotPurchase || !player) return;
    const int price = std::max(_petSlotData.SecondaryCurrencyPrice, 0);
    // Too few diamonds opens the store and leaves both the balance and the page unchanged.
    if (player->SecondaryCurrency() < price) {
        if (UIController* ui = UIController::Instance()) ui->ShowIAPMenu(true, false);
        return;
    }
    player->SetSecondaryCurrency(player->SecondaryCurrency() - price);
    AddSlot();
}

void PetPageUI::AddSlot() {
    if (PetCollectionPanel* panel = _petCollectionPanel.Get()) panel->AddSlot();
}

// Borrows a turntable, points the drag control at it and shows the pet. Without a pool the page
// has no turntable, and the placement code then does nothing.
void PetPageUI::OnEnable() {
    PetPlatformPool* pool = _petPlatformPool.Get();
    if (!pool) return;
    _petPlatform = engine::Ref<game::PetPlatform>(pool->GetPlatform());
    if (ItemPreviewController* drag = _itemPreviewController.Get()) drag->SetBasePreview(_petPlatform.Get());
    ShowPetOnPlatform();
}

void PetPageUI::OnDisable() {
    if (PetPlatformPool* pool = _petPlatformPool.Get()) pool->PoolPlatform(_petPlatform.Get());
    // Dropped after its return to the pool, so this page can't move or fill a turntable that
    // another page may borrow.
    _petPlatform = engine::Ref<game::PetPlatform>();
}

// Passing a null pet clears the turntable, which is how an empty or purchase page gets rid of an
// earlier pet. The forced placement is needed because a newly borrowed turntable may stand
// anywhere.
void PetPageUI::ShowPetOnPlatform() {
    if (game::PetPlatform* platform = _petPlatform.Get()) platform->SetPet(_pet.Get());
    PlacePlatform(true);
}

void PetPageUI::Update() { PlacePlatform(false); }

// Moves the turntable to the centre of the content's screen rectangle: x 100 with width 200 gives
// 200. Unless forced, it moves only when the centre is further than the threshold from the last
// placed position.
void PetPageUI::PlacePlatform(bool always) {
    const engine::ui::RectTransform* content = _content.Get();
    game::PetPlatform* platform = _petPlatform.Get();
    if (!content || !platform) return;
    const engine::RectF rect = content->ScreenRect();
    const engine::Vector3 p{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 0.0f};
    if (!always && engine::Vector3::Distance(p, _lastPosition) <= _movePlatformThreshold) return;
    platform->MoveToScreenPosition(p);
    // Stored only after a real move, so slow scrolling adds up until it passes the threshold
    // instead of being ignored frame by frame.
    _lastPosition = p;
}

// The threshold may be 0, in which case any change of position moves the turntable.
void PetPageUI::Describe(engine::TypeBuilder<PetPageUI>& t) {
    t.Field("_content", &PetPageUI::_content)
        .Field("_loyaltyLevel", &PetPageUI::_loyaltyLevel)
        .Field("_addPetImage", &PetPageUI::_addPetImage)
        .Field("_addSlotContainer", &PetPageUI::_addSlotContainer)
        .Field("_primaryCurrencyPrice", &PetPageUI::_primaryCurrencyPrice)
        .Field("_secondaryCurrencyPrice", &PetPageUI::_secondaryCurrencyPrice)
        .Field("_primaryCurrencyPriceButton", &PetPageUI::_primaryCurrencyPriceButton)
        .Field("_secondaryCurrencyPriceButton", &PetPageUI::_secondaryCurrencyPriceButton)
        .Field("_petStats", &PetPageUI::_petStats)
        .Field("_loyaltySlider", &PetPageUI::_loyaltySlider)
        .Field("_energySlider", &PetPageUI::_energySlider)
        .Field("_foodSlider", &PetPageUI::_foodSlider)
        .Field("_itemPreviewController", &PetPageUI::_itemPreviewController)
        .Field("_movePlatformThreshold", &PetPageUI::_movePlatformThreshold).Min(0)
        .Field("_tutorialHint", &PetPageUI::_tutorialHint)
        .Field("_petSlotCollection", &PetPageUI::_petSlotCollection)
        .Method("BuyPrimaryCurrency", &PetPageUI::BuyPrimaryCurrency)
        .Method("BuySecondaryCurrency", &PetPageUI::BuySecondaryCurrency);
}

}  // namespace game
