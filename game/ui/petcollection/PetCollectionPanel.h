#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <utility>
#include <vector>

namespace engine {
class Template;
}
namespace engine::ui {
class Button;
class PageScrollView;
class Text;
}  // namespace engine::ui

namespace game {

class Pet;
class PetItem;
class PetNameData;
class PetPageUI;
class PetPlatformPool;
class PetSelectionPopup;
class PetSlotCollection;
struct PetSave;

// The pet-collection room: a page per pet slot on a snapping scroller, the slot's preview pet
// on a turntable, carried pets placed into empty slots, and one more slot for sale while below
// the limit. Pets chosen here are adopted when the room closes: into the world when it is
// loaded, else straight into the saved records, so no paid slot or chosen pet is ever lost.
class PetCollectionPanel : public engine::Component {
public:
    int CurrentPage() const { return _currentPage; }
    const std::vector<engine::Ref<PetPageUI>>& PetPages() const { return _petPages; }
    // The preview pet of every slot, null for an empty one.
    std::vector<Pet*> Pets() const;

    void ClosePetCollection();
    void ShufflePetName();
    void ShowPetSelection();
    void OnIAPButton();
    // Makes the preview pet of an empty slot's page; false (nothing changes) for any other page.
    bool OnPetSelected(int petIndex, const PetItem& petItem);
    // The slot-purchase page becomes an empty slot, and the registry gets the slot.
    void AddSlot();

    void Start() override;

    static void Describe(engine::TypeBuilder<PetCollectionPanel>& t);

private:
    Pet* MakePreview(const PetItem& petItem) const;
    Pet* MakePreview(const PetSave& record) const;
    PetPageUI* AddPage();
    void AddSlotPurchasePage();
    bool IsBelowSlotLimit() const;
    void OnPageChanged(int page);
    void SetPagesVisibility() const;
    void PageChangeStep(int page);
    void PopIn(Pet& pet);
    void OfferRating();
    int PetSlotsFilled() const;
    void AdoptChosenPets();

    engine::Ref<PetPlatformPool> _petPlatformPool;
    engine::Template* _petPageUiPrefab = nullptr;
    engine::Ref<PetSelectionPopup> _petSelectionPopup;
    engine::Ref<engine::ui::PageScrollView> _pageScroller;
    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::GameObject> _pageContent;
    engine::Ref<engine::ui::Button> _shuffleButton;
    int _enabledPagesCount = 3;
    PetNameData* _petNameData = nullptr;
    PetSlotCollection* _petSlotCollection = nullptr;
    float _popInDelay = 0.3f;
    float _rateUsDelay = 1.0f;
    std::vector<engine::Ref<PetPageUI>> _petPages;
    std::vector<engine::Ref<Pet>> _pets;
    // In the order they were chosen.
    std::vector<std::pair<int, engine::Ref<Pet>>> _petsToSpawn;
    int _currentPage = 0;
    bool _isClosing = false;
};

}  // namespace game
