#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <functional>

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class ItemData;
struct PetSave;

// Asks whether a pet is really given away; holds one confirmation at a time.
class PetDeletePopup : public engine::Component {
public:
    using OnActionConfirmed = std::function<void()>;

    // The record's pet name and the definition's icon.
    void SetPetItemData(const ItemData* itemData, const PetSave& petSave);
    // Keeps the confirmation (replacing an earlier one) and shows the popup.
    void ShowPopup(OnActionConfirmed onActionConfirmed);
    // Runs the confirmation, then closes.
    void ConfirmAction();
    void CancelAction() { Disappear(); }

    static void Describe(engine::TypeBuilder<PetDeletePopup>& t);

private:
    void Disappear();

    engine::Ref<engine::ui::Text> _petName;
    engine::Ref<engine::ui::Image> _petIcon;
    engine::Ref<engine::GameObject> _disappearAnimation;
    OnActionConfirmed _onActionConfirmed;
};

}  // namespace game
