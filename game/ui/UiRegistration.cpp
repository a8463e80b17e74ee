/*
 * Registers the UI component types with the engine, pairing each C++ class with a string name. It
 * is one flat run of calls with no conditions and no state of its own. A new UI component needs
 * its header included above and a line in RegisterUi.
 */
#include "game/ui/UiRegistration.h"

#include "engine/content/TypeBuilder.h"
#include "game/ui/ActionButtonBase.h"
#include "game/ui/ActionMenuContainer.h"
#include "game/ui/AspectRatioLimit.h"
#include "game/ui/ClickSound.h"
#include "game/ui/CurrencyDifferenceText.h"
#include "game/ui/CurrencyText.h"
#include "game/ui/FadeOutText.h"
#include "game/ui/InventoryItemUI.h"
#include "game/ui/InventoryToggleUI.h"
#include "game/ui/ItemAction.h"
#include "game/ui/ItemActionButton.h"
#include "game/ui/QuestionAnswerItemUI.h"
#include "game/ui/ThrowButton.h"
#include "game/ui/BackpackItemsMenu.h"
#include "game/ui/GameplayPanel.h"
#include "game/ui/HamsterCageDoorAction.h"
#include "game/ui/HelpPanel.h"
#include "game/ui/HotBarMenu.h"
#include "game/ui/IAPMenu.h"
#include "game/ui/ItemMenu.h"
#include "game/ui/PetActionButton.h"
#include "game/ui/PetMenu.h"
#include "game/ui/AdPlaceholder.h"
#include "game/ui/PoopsRewardPopup.h"
#include "game/ui/PrivacyPolicyPopup.h"
#include "game/ui/QuitApplicationPopup.h"
#include "game/ui/RateUsPopup.h"
#include "game/ui/SettingsPanel.h"
#include "game/ui/ShelterRewardPopup.h"
#include "game/ui/StrayPetMenu.h"
#include "game/ui/ToDoPanel.h"
#include "game/ui/UIController.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UITransition.h"
#include "game/ui/AchievementItemUI.h"
#include "game/ui/AchievementsMenu.h"
#include "game/ui/DailyQuestMenu.h"
#include "game/ui/DailyRewardItem.h"
#include "game/ui/DailyRewardMenu.h"
#include "game/ui/QuestItemUI.h"
#include "game/ui/ShopTutorialRewardItemUI.h"
#include "game/ui/ShopTutorialRewardMenu.h"
#include "game/ui/TutorialPanel.h"
#include "game/ui/TutorialPopup.h"

namespace game {

// Each name is a plain literal equal to the class name. The compiler does not compare the two, so
// after renaming a class or copying a line, check both halves by eye.
void RegisterUi() {
    engine::RegisterType<ActionButtonBase>("ActionButtonBase");
    engine::RegisterType<ActionMenuContainer>("ActionMenuContainer");
    engine::RegisterType<AspectRatioLimit>("AspectRatioLimit");
    engine::RegisterType<ClickSound>("ClickSound");
    engine::RegisterType<CurrencyDifferenceText>("CurrencyDifferenceText");
    engine::RegisterType<CurrencyText>("CurrencyText");
    engine::RegisterType<FadeOutText>("FadeOutText");
    engine::RegisterType<HamsterCageDoorAction>("HamsterCageDoorAction");
    // This type and the next have no header of their own name in the include list; their
    // declarations come in through another header, so take care before removing an include that
    // looks unused.
    engine::RegisterType<HandItemAction>("HandItemAction");
    engine::RegisterType<InventoryItemAction>("InventoryItemAction");
    engine::RegisterType<InventoryItemUI>("InventoryItemUI");
    engine::RegisterType<InventoryToggleUI>("InventoryToggleUI");
    engine::RegisterType<ItemAction>("ItemAction");
    engine::RegisterType<ItemActionButton>("ItemActionButton");
    engine::RegisterType<QuestionAnswerItemUI>("QuestionAnswerItemUI");
    engine::RegisterType<ThrowButton>("ThrowButton");
    engine::RegisterType<BackpackItemsMenu>("BackpackItemsMenu");
    engine::RegisterType<GameplayPanel>("GameplayPanel");
    engine::RegisterType<HelpPanel>("HelpPanel");
    engine::RegisterType<HotBarMenu>("HotBarMenu");
    engine::RegisterType<IAPMenu>("IAPMenu");
    engine::RegisterType<ItemMenu>("ItemMenu");
    engine::RegisterType<PetMenu>("PetMenu");
    engine::RegisterType<PetActionButton>("PetActionButton");
    engine::RegisterType<AdPlaceholder>("AdPlaceholder");
    engine::RegisterType<PoopsRewardPopup>("PoopsRewardPopup");
    engine::RegisterType<PrivacyPolicyPopup>("PrivacyPolicyPopup");
    engine::RegisterType<QuitApplicationPopup>("QuitApplicationPopup");
    engine::RegisterType<RateUsPopup>("RateUsPopup");
    engine::RegisterType<SettingsPanel>("SettingsPanel");
    engine::RegisterType<ShelterRewardPopup>("ShelterRewardPopup");
    engine::RegisterType<StrayPetMenu>("StrayPetMenu");
    engine::RegisterType<ToDoPanel>("ToDoPanel");
    // The controller's described fields refer to many of the screens registered above, such as
    // PetMenu, HotBarMenu and SettingsPanel.
    engine::RegisterType<UIController>("UIController");
    engine::RegisterType<UIScreen>("UIScreen");
    // Its Describe exposes CompleteFadeIn by name, which is how the end of the appear animation
    // can reach the stored callback.
    engine::RegisterType<UITransition>("UITransition");
    // The to-do panel's menus and rows, the tutorial overlay and the vendor's tutorial reward.
    engine::RegisterType<DailyQuestMenu>("DailyQuestMenu");
    engine::RegisterType<QuestItemUI>("QuestItemUI");
    engine::RegisterType<AchievementsMenu>("AchievementsMenu");
    engine::RegisterType<AchievementItemUI>("AchievementItemUI");
    engine::RegisterType<DailyRewardMenu>("DailyRewardMenu");
    engine::RegisterType<DailyRewardItem>("DailyRewardItem");
    engine::RegisterType<TutorialPanel>("TutorialPanel");
    // TutorialPanel looks for this component on the object it creates from its template and gives
    // up on the popup when it is not found, so the two types belong together.
    engine::RegisterType<TutorialPopup>("TutorialPopup");
    engine::RegisterType<ShopTutorialRewardMenu>("ShopTutorialRewardMenu");
    engine::RegisterType<ShopTutorialRewardItemUI>("ShopTutorialRewardItemUI");
}

}  // namespace game
