#pragma once

#include "engine/object/Component.h"
#include "game/world/IInteractable.h"

namespace game {

// The agility track's door: a tap opens the pet picker of the track.
class AgilityTrackDoor : public engine::Component, public IInteractable {
public:
    engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    engine::GameObject& GetGameObject() const override { return Owner(); }
    // Ends the interaction, then shows the pet picker.
    void WorldInteract(Player& player) override;
    void StopWorldInteraction(Player&) override {}
};

}  // namespace game
