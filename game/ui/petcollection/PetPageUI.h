#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/pets/PetSlotData.h"

#include <string>

namespace engine::ui {
class Button;
class RectTransform;
class Slider;
class Text;
}  // namespace engine::ui

namespace game {

class ItemPreviewController;
class Pet;
class PetCollectionPanel;
class PetPlatform;
class PetPlatformPool;
class PetSlotCollection;

// One page of the pet-collection room: a slot's preview pet on a borrowed turntable with its
// stats, an empty slot, or the purchase of one more slot for coins or diamonds.
class PetPageUI : public engine::Component {
public:
    static constexpr const char* EMPTY_SLOT_TERM = "Empty Slot";
    static constexpr const char* ADD_SLOT_TERM = "Add Slot";
    static constexpr const char* MAX_LEVEL_TERM = "max";

    bool IsEmptySlot() const { return _isEmptySlot; }
    bool IsPetSlot() const { return GetPet() != nullptr; }
    bool IsSlotPurchase() const { return _isSlotPurchase; }
    int Index() const { return _index; }
    const std::string& PageTitle() const { return _pageTitle; }
    Pet* GetPet() const;
    game::PetPlatform* PetPlatform() const;

    void Setup(PetCollectionPanel* panel, PetPlatformPool* pool);
    // A slot's page: its pet, or none for an empty slot. The turntable follows at once.
    void SetData(int index, Pet* pet);
    void SetSlotPurchase(int index);
    // The pet's new name shows as the page's title.
    void SetPageTitle(std::string title) { _pageTitle = std::move(title); }
    void BuyPrimaryCurrency();
    void BuySecondaryCurrency();
    // Puts the page's pet on its turntable under the page.
    void ShowPetOnPlatform();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<PetPageUI>& t);

private:
    void ShowStats(const Pet& pet) const;
    std::string LevelText(const Pet& pet) const;
    void PlacePlatform(bool always);
    void AddSlot();

    engine::Ref<engine::ui::RectTransform> _content;
    engine::Ref<engine::ui::Text> _loyaltyLevel;
    engine::Ref<engine::GameObject> _addPetImage;
    engine::Ref<engine::GameObject> _addSlotContainer;
    engine::Ref<engine::ui::Text> _primaryCurrencyPrice;
    engine::Ref<engine::ui::Text> _secondaryCurrencyPrice;
    engine::Ref<engine::ui::Button> _primaryCurrencyPriceButton;
    engine::Ref<engine::ui::Button> _secondaryCurrencyPriceButton;
    engine::Ref<engine::GameObject> _petStats;
    engine::Ref<engine::ui::Slider> _loyaltySlider;
    engine::Ref<engine::ui::Slider> _energySlider;
    engine::Ref<engine::ui::Slider> _foodSlider;
    engine::Ref<ItemPreviewController> _itemPreviewController;
    float _movePlatformThreshold = 1.0f;
    engine::Ref<engine::GameObject> _tutorialHint;
    PetSlotCollection* _petSlotCollection = nullptr;
    engine::Ref<PetCollectionPanel> _petCollectionPanel;
    engine::Ref<PetPlatformPool> _petPlatformPool;
    engine::Ref<Pet> _pet;
    engine::Ref<game::PetPlatform> _petPlatform;
    engine::Vector3 _lastPosition;
    int _index = 0;
    bool _isEmptySlot = false;
    bool _isSlotPurchase = false;
    std::string _pageTitle;
    PetSlotData _petSlotData;
};

}  // namespace game
