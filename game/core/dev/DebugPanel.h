#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class ItemData;
struct ItemDataSave;
class LevelConfig;
class PetBase;

// The developers' panel: game speed, the needs and loyalty of every pet, portals, ads, the save
// file, items and a dump of the house furniture. Its screen exists only in a developer start.
class DebugPanel : public engine::Component {
public:
    // Refreshes the ad buttons and the information lines.
    void OnEnable() override;

    // The ad buttons take input while their ad is ready; the advertiser id line is refreshed.
    void UpdateAdButtons();
    // The engine's time scale; a speed that is not a finite number is ignored.
    void SetGameSpeed(float speed);
    // Every live pet's experience becomes the threshold of that level (0 at level 0 or below, the
    // top threshold above the last level); then a full save and the world reloaded at the player.
    void SetLoyaltyLevel(int loyaltyLevel);
    // Every live pet's food, or energy, becomes `value` (0..100); then a full save.
    void SetFood(float value);
    void SetEnergy(float value);
    // The world scene at the panel's arrival point, without a save.
    void WorldPortal();
    // The shop scene at the panel's arrival point, after a full save.
    void ShopPortal();
    // A rewarded video whose reward refreshes the ad buttons.
    void ShowRewardedVideo();
    // An interstitial, then the ad buttons refreshed.
    void ShowInterstitial();
    // Deletes the save file, then quits without saving again.
    void ClearSavedData();
    // Creates the definition's item and puts it in the inventory.
    void AddItem(ItemData* itemData);
    void AddBedsideTable() { AddItem(_bedsideTable); }
    void AddBookshelf() { AddItem(_bookshelf); }
    void AddDrawers() { AddItem(_drawers); }
    void AddFloorLamp() { AddItem(_floorLamp); }
    void AddPlantPot() { AddItem(_plantPot); }
    void AddSofa() { AddItem(_sofa); }
    void AddTrashCan() { AddItem(_trashCan); }
    void AddTVStand() { AddItem(_tvStand); }
    void AddDoubleBed() { AddItem(_doubleBed); }
    // Writes the house furniture's records as text into the dump field.
    void GenerateFurnitureData();
    // Logs a fake exception to the crash reports.
    void SendMishapFakeCrash();
    void ShowRateUs();

    // The experience SetLoyaltyLevel gives for a level.
    float LoyaltyExperience(int loyaltyLevel) const;
    // The dump GenerateFurnitureData writes for these records.
    static std::string FurnitureText(const std::vector<ItemDataSave>& records);

    static void Describe(engine::TypeBuilder<DebugPanel>& t);

private:
    void ShowInformation();
    void SetNeedOfEveryPet(void (PetBase::*setNeed)(float), float value) const;
    void SaveAfterPetChange() const;

    LevelConfig* _levelConfig = nullptr;
    engine::Vector3 _worldPosition;
    engine::Vector3 _shopPosition;
    engine::Ref<engine::ui::Text> _adsIdText;
    engine::Ref<engine::ui::Text> _isIAPsInitializedText;
    engine::Ref<engine::ui::Button> _rewardedVideoButton;
    engine::Ref<engine::ui::Button> _interstitialButton;
    engine::Ref<engine::ui::Text> _inputField;
    ItemData* _bedsideTable = nullptr;
    ItemData* _bookshelf = nullptr;
    ItemData* _drawers = nullptr;
    ItemData* _floorLamp = nullptr;
    ItemData* _plantPot = nullptr;
    ItemData* _sofa = nullptr;
    ItemData* _trashCan = nullptr;
    ItemData* _tvStand = nullptr;
    ItemData* _doubleBed = nullptr;
};

}  // namespace game
