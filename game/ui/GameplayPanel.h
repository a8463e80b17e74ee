#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine::ui {
class Text;
}

namespace game {

class Item;
class ThrowButton;

// The gameplay panel: the throw button, the store button, the pet-spawn and to-do badges and the
// buttons the tutorial unlocks.
class GameplayPanel : public engine::Component {
public:
    // The to-do button once the tutorial is completed; the pet-collection button from step 3 on.
    void UpdateButtons();
    // The hand channel: the throw button shows for a throwable.
    void OnPlayerTookInHand(Item* item);
    // The store button.
    void OnIAPButton();
    // The pet-collection button opens the room.
    void OnPetCollectionButton();
    // The carried pets' badge.
    void UpdatePetSpawnQuantity();
    // The quest manager's rewards waiting.
    void UpdateToDoNotification();
    engine::GameObject* PetCollectionHint() const { return _petCollectionHint.Get(); }

    static void Describe(engine::TypeBuilder<GameplayPanel>& t);

private:
    engine::Ref<engine::GameObject> _petCollectionHint;
    engine::Ref<ThrowButton> _throwButton;
    engine::Ref<engine::GameObject> _petCollectionButton;
    engine::Ref<engine::GameObject> _todoPanelButton;
    engine::Ref<engine::GameObject> _petsSpawnNotification;
    engine::Ref<engine::ui::Text> _petsSpawnText;
    engine::Ref<engine::GameObject> _todoNotification;
    engine::Ref<engine::ui::Text> _todoNotificationText;
};

}  // namespace game
