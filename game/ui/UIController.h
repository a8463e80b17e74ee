#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "game/core/Singleton.h"

namespace engine::ui {
class Canvas;
}

namespace game {

class BackpackItemsMenu;
class GameplayPanel;
class HelpPanel;
class HotBarMenu;
class IAPMenu;
class Item;
class ItemMenu;
class MiniGamePanel;
class Pet;
class PetMenu;
class PoopsRewardPopup;
class PrivacyPolicyPopup;
class QuitApplicationPopup;
class RateUsPopup;
class SettingsPanel;
class ShelterRewardPopup;
class StrayPet;
class StrayPetMenu;
class ToDoPanel;

// The HUD hub: gameplay code opens, closes and refreshes the HUD's screens only through here.
// Also opens the quit popup on the back key. Lives across scene loads. Main thread only.
class UIController : public Singleton<UIController> {
public:
    game::HotBarMenu* HotBarMenu() const;
    game::GameplayPanel* GameplayPanel() const;
    ToDoPanel* TodoPanel() const;

    // First call only: refreshes the gameplay panel's tutorial-gated buttons.
    void Init();
    // Switches the whole HUD canvas; its objects stay active and keep their state. A rate-us popup
    // asked for while it was off opens when it comes back on.
    void SetEnabled(bool isEnabled);
    // Blocks hot-bar selection when false, unblocks it when true.
    void EnablePlayerInteraction(bool isEnabled);
    void ShowItemMenu(Item* item, bool isShow);
    void ShowPetMenu(Pet* pet, bool isShow);
    void ShowStrayPetMenu(StrayPet* strayPet, bool isShow);
    void ShowIAPMenu(bool isShow, bool isShowCurrency);
    // Opens the backpack when closed, closes it (writing the dragged orders back) when open.
    void ShowHideBackpack();
    void ShowMiniGamePanel(bool isShow);
    void ShowHelpPanel(bool isShow);
    void ShowSettingsPanel(bool isShow);
    void ShowTodoPanel(bool isShow);
    void ShowShelterReward(int rewardAmount);
    void ShowPoopsReward(int rewardAmount);
    // Opens the rate-us popup, or keeps it for the moment the hidden HUD shows again.
    void ShowRateUs();
    void ShowPrivacyPolicy();
    // The slot holding the item shows as selected, without a change notice.
    void ActivateHotbarItem(Item* item);
    // The hot bar and the backpack show the inventory again (after a drop moved a stack).
    void RefreshInventoryMenus();
    // Whether the HUD canvas is drawn: a screen asked for while it is not stays hidden.
    bool IsCanvasEnabled() const;

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<UIController>& t);

private:
    void SetHotBarInteractable(bool interactable) const;
    // True (and logged) when a screen would be shown on the hidden canvas.
    bool RefuseHidden(bool isShow, const char* screen) const;
    bool IsShopSceneLoaded() const;

    engine::Ref<engine::ui::Canvas> _canvas;
    engine::Ref<PetMenu> _petMenu;
    engine::Ref<StrayPetMenu> _strayPetMenu;
    engine::Ref<ItemMenu> _itemMenu;
    engine::Ref<game::HotBarMenu> _hotBarMenu;
    engine::Ref<BackpackItemsMenu> _backpackMenu;
    engine::Ref<IAPMenu> _IAPMenu;
    engine::Ref<game::GameplayPanel> _gameplayPanel;
    engine::Ref<MiniGamePanel> _miniGamePanel;
    engine::Ref<HelpPanel> _helpPanel;
    engine::Ref<SettingsPanel> _settingsPanel;
    engine::Ref<ToDoPanel> _todoPanel;
    engine::Ref<ShelterRewardPopup> _shelterRewardPopup;
    engine::Ref<PoopsRewardPopup> _poopsRewardPopup;
    engine::Ref<RateUsPopup> _rateUsPopup;
    engine::Ref<QuitApplicationPopup> _quitApplicationPopup;
    engine::Ref<PrivacyPolicyPopup> _privacyPolicyPopup;
    bool _isInitialized = false;
    bool _isRateUsPending = false;
};

}  // namespace game
