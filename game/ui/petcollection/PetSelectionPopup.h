#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Template;
}
namespace engine::ui {
class Text;
}

namespace game {

class PetCollectionPanel;
class PetItem;
class PetSelectionItemUI;

// The carried pets offered for an empty slot: listed only at home, with a warning otherwise or
// when nothing is carried. Its rows are made when it opens and go when it closes.
class PetSelectionPopup : public engine::Component {
public:
    static constexpr const char* BACK_HOME_TERM = "Back Home!";
    static constexpr const char* NO_PETS_TERM = "Warning_NoPetsToSpawn";

    const std::vector<engine::Ref<PetSelectionItemUI>>& CurrentItems() const { return _currentItems; }

    // The current page takes the pet: it leaves the carried pets.
    void OnPetSelected(PetItem* petItem);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<PetSelectionPopup>& t);

private:
    void ListCarriedPets();
    void ShowWarning(const char* term);

    engine::Ref<PetCollectionPanel> _petCollectionPanel;
    engine::Template* _petSelectionItem = nullptr;
    engine::Ref<engine::GameObject> _container;
    engine::Ref<engine::ui::Text> _warningMessage;
    engine::Ref<engine::GameObject> _petNameObject;
    std::vector<engine::Ref<PetSelectionItemUI>> _currentItems;
};

}  // namespace game
