/*
 * Routes requests to open or close HUD screens to the components it references, skipping those
 * that are absent. Most openings first pass RefuseHidden, which turns them down and logs them
 * while the canvas is off; closings always pass. The rate-us popup is the exception that is
 * remembered, and SetEnabled retries it when the canvas returns. Opening the item, pet or
 * stray-pet menu also makes the hot bar non-interactable, and the backpack controls its dragging
 * and selection.
 */
#include "game/ui/UIController.h"

#include "engine/content/TypeBuilder.h"
#include "engine/input/InputService.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameManager.h"
#include "game/ui/BackpackItemsMenu.h"
#include "game/ui/GameplayPanel.h"
#include "game/ui/HelpPanel.h"
#include "game/ui/HotBarMenu.h"
#include "game/ui/IAPMenu.h"
#include "game/ui/ItemMenu.h"
#include "game/minigame/MiniGamePanel.h"
#include "game/ui/PetMenu.h"
#include "game/ui/PoopsRewardPopup.h"
#include "game/ui/PrivacyPolicyPopup.h"
#include "game/ui/QuitApplicationPopup.h"
#include "game/ui/RateUsPopup.h"
#include "game/ui/SettingsPanel.h"
#include "game/ui/ShelterRewardPopup.h"
#include "game/ui/StrayPetMenu.h"
#include "game/ui/ToDoPanel.h"
#include "platform/log/Log.h"

namespace game {
namespace {

// Frames per second, handed to the engine's time service in Start.
constexpr int TARGET_FRAME_RATE = 60;

// Activates or deactivates the object of a referenced component, when it is there.
template <class T>
void SetObjectActive(const engine::Ref<T>& ref, bool active) {
    if (T* component = ref.Get()) component->Owner().SetActive(active);
}

}  // namespace

game::HotBarMenu* UIController::HotBarMenu() const { return _hotBarMenu.Get(); }
game::GameplayPanel* UIController::GameplayPanel() const { return _gameplayPanel.Get(); }
ToDoPanel* UIController::TodoPanel() const { return _todoPanel.Get(); }

// The saved choice of language is applied here as well, through a static call that needs no
// settings panel instance.
void UIController::Start() {
    engine::Runtime::Get().GetTime().SetTargetFrameRate(TARGET_FRAME_RATE);
    SettingsPanel::RestoreLanguage();
}

void UIController::Update() {
    auto* input = engine::Runtime::Get().Service<engine::InputService>();
    // Where the HUD is not drawn (the pet-collection room, the shelter, the track) the back key
    // would open a confirmation no one sees, which would still stop the music.
    if (input && input->State().BackPressed() && IsCanvasEnabled()) SetObjectActive(_quitApplicationPopup, true);
}

// An absent canvas counts as hidden, so the guarded screens are then refused too.
bool UIController::IsCanvasEnabled() const {
    const engine::ui::Canvas* canvas = _canvas.Get();
    return canvas && canvas->Enabled();
}

// True means the caller must stop. Only isShow = true with the canvas off gives true; a request to
// hide returns false in every case, so a screen can still be closed while the HUD is hidden.
bool UIController::RefuseHidden(bool isShow, const char* screen) const {
    if (!isShow || IsCanvasEnabled()) return false;
    platform::Log::Info(std::string("Not shown while the HUD is hidden: ") + screen);
    return true;
}

void UIController::RefreshInventoryMenus() {
    if (game::HotBarMenu* hotBar = _hotBarMenu.Get()) hotBar->UpdateUI();
    // The hot bar is refreshed every time, the backpack only while it is active together with all
    // its parents.
    BackpackItemsMenu* backpack = _backpackMenu.Get();
    if (backpack && backpack->Owner().ActiveInHierarchy()) backpack->UpdateUI();
}

void UIController::Init() {
    // Later calls do nothing, so the buttons are not refreshed again from here.
    if (_isInitialized) return;
    if (game::GameplayPanel* panel = _gameplayPanel.Get()) panel->UpdateButtons();
    _isInitialized = true;
}

void UIController::SetEnabled(bool isEnabled) {
    if (engine::ui::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(isEnabled);
    // Must come after the canvas is switched on: ShowRateUs checks the canvas itself and would
    // otherwise refuse and stay pending.
    if (isEnabled && _isRateUsPending) ShowRateUs();
}

void UIController::EnablePlayerInteraction(bool isEnabled) {
    // The meaning flips here: enabling interaction means not blocking selection. This block is a
    // separate hot-bar setting from SetInteractable, which the menus below use.
    if (game::HotBarMenu* hotBar = _hotBarMenu.Get()) hotBar->BlockHotbarSelection(!isEnabled);
}

void UIController::SetHotBarInteractable(bool interactable) const {
    if (game::HotBarMenu* hotBar = _hotBarMenu.Get()) hotBar->SetInteractable(interactable);
}

void UIController::ShowItemMenu(Item* item, bool isShow) {
    // A refused opening returns before the hot bar is touched; otherwise it would be left
    // non-interactable with no menu on screen to close.
    if (RefuseHidden(isShow, "item menu")) return;
    if (ItemMenu* menu = _itemMenu.Get()) menu->SetVisible(item, isShow);
    // Opening the menu switches the hot bar off and closing it switches it back on.
    SetHotBarInteractable(!isShow);
}

void UIController::ShowPetMenu(Pet* pet, bool isShow) {
    if (RefuseHidden(isShow, "pet menu")) return;
    if (PetMenu* menu = _petMenu.Get()) menu->SetVisible(pet, isShow);
    SetHotBarInteractable(!isShow);
}

void UIController::ShowStrayPetMenu(StrayPet* strayPet, bool isShow) {
    if (StrayPetMenu* menu = _strayPetMenu.Get()) menu->SetVisible(strayPet, isShow);
    SetHotBarInteractable(!isShow);
}

// The store draws on a canvas of its own, so it is seen where the HUD is hidden (the pet-collection room).
void UIController::ShowIAPMenu(bool isShow, bool isShowCurrency) {
    if (IAPMenu* store = _IAPMenu.Get()) store->SetVisible(isShow, isShowCurrency);
}

bool UIController::IsShopSceneLoaded() const {
    const GameManager* hub = GameManager::Instance();
    return hub && hub->ShopSceneManager();
}

void UIController::ShowHideBackpack() {
    BackpackItemsMenu* backpack = _backpackMenu.Get();
    if (!backpack) return;
    // Reads the backpack object's own active flag, so the toggle does not depend on whether its
    // parents are active.
    const bool show = !backpack->Owner().ActiveSelf();
    if (RefuseHidden(show, "backpack")) return;
    backpack->SetVisible(show);
    // Dragging is allowed in the backpack and the hot bar together, and only while the backpack is
    // open.
    backpack->EnableDrag(show);
    game::HotBarMenu* hotBar = _hotBarMenu.Get();
    if (!hotBar) return;
    hotBar->EnableDrag(show);
    // Selection stays blocked after closing if the shop scene is loaded. Outside the shop, opening
    // blocks it and closing frees it; inside, both leave it blocked.
    hotBar->BlockHotbarSelection(show || IsShopSceneLoaded());
}

void UIController::ShowMiniGamePanel(bool isShow) {
    if (!RefuseHidden(isShow, "agility-track picker")) SetObjectActive(_miniGamePanel, isShow);
}

void UIController::ShowHelpPanel(bool isShow) {
    if (RefuseHidden(isShow, "help")) return;
    if (HelpPanel* panel = _helpPanel.Get()) panel->SetPanelVisible(isShow);
}

void UIController::ShowSettingsPanel(bool isShow) {
    if (RefuseHidden(isShow, "settings")) return;
    if (SettingsPanel* panel = _settingsPanel.Get()) panel->SetPanelVisible(isShow);
}

void UIController::ShowTodoPanel(bool isShow) {
    if (RefuseHidden(isShow, "to-do panel")) return;
    if (ToDoPanel* panel = _todoPanel.Get()) panel->SetPanelVisible(isShow);
}

void UIController::ShowShelterReward(int rewardAmount) {
    // There is no hide request for this popup, so the check is always made as an opening. A
    // refused reward popup is not kept for later.
    if (RefuseHidden(true, "stray reward")) return;
    if (ShelterRewardPopup* popup = _shelterRewardPopup.Get()) popup->ShowPopup(rewardAmount);
}

void UIController::ShowPoopsReward(int rewardAmount) {
    if (RefuseHidden(true, "poop reward")) return;
    if (PoopsRewardPopup* popup = _poopsRewardPopup.Get()) popup->ShowPopup(rewardAmount);
}

void UIController::ShowRateUs() {
    // Asked for while the HUD is hidden, the popup waits until the HUD is back rather than being lost.
    _isRateUsPending = RefuseHidden(true, "rate-us popup");
    if (!_isRateUsPending) SetObjectActive(_rateUsPopup, true);
}

void UIController::ShowPrivacyPolicy() {
    if (!RefuseHidden(true, "privacy popup")) SetObjectActive(_privacyPolicyPopup, true);
}

void UIController::ActivateHotbarItem(Item* item) {
    if (game::HotBarMenu* hotBar = _hotBarMenu.Get()) hotBar->SetItemToggleActive(item);
}

void UIController::Describe(engine::TypeBuilder<UIController>& t) {
    // These strings name the members for the type description; renaming a C++ member does not
    // change them.
    t.Field("_canvas", &UIController::_canvas)
        .Field("_petMenu", &UIController::_petMenu)
        .Field("_strayPetMenu", &UIController::_strayPetMenu)
        .Field("_itemMenu", &UIController::_itemMenu)
        .Field("_hotBarMenu", &UIController::_hotBarMenu)
        .Field("_backpackMenu", &UIController::_backpackMenu)
        .Field("_IAPMenu", &UIController::_IAPMenu)
        .Field("_gameplayPanel", &UIController::_gameplayPanel)
        .Field("_miniGamePanel", &UIController::_miniGamePanel)
        .Field("_helpPanel", &UIController::_helpPanel)
        .Field("_settingsPanel", &UIController::_settingsPanel)
        .Field("_todoPanel", &UIController::_todoPanel)
        .Field("_shelterRewardPopup", &UIController::_shelterRewardPopup)
        .Field("_poopsRewardPopup", &UIController::_poopsRewardPopup)
        .Field("_rateUsPopup", &UIController::_rateUsPopup)
        .Field("_quitApplicationPopup", &UIController::_quitApplicationPopup)
        .Field("_privacyPolicyPopup", &UIController::_privacyPolicyPopup)
        .Method("ShowHideBackpack", &UIController::ShowHideBackpack)
        .Method("ShowMiniGamePanel", &UIController::ShowMiniGamePanel)
        .Method("ShowHelpPanel", &UIController::ShowHelpPanel)
        .Method("ShowSettingsPanel", &UIController::ShowSettingsPanel)
        .Method("ShowTodoPanel", &UIController::ShowTodoPanel)
        .Method("ShowIAPMenu", &UIController::ShowIAPMenu)
        .Method("ShowRateUs", &UIController::ShowRateUs)
        .Method("ShowPrivacyPolicy", &UIController::ShowPrivacyPolicy);
}

}  // namespace game
