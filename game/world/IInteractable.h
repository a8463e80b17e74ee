#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Player;

// Everything the player can tap: pets, items, doors, people, shop articles. Implemented by
// components, which answer the first two with their own transform and object. A target that acts
// at once ends the interaction itself; one that opens a menu stays the player's interaction object
// until the interaction ends, and is then told once through StopWorldInteraction.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    // Where the target stands; the player measures its interaction range from here.
    virtual engine::Transform& GetTransform() const = 0;
    virtual engine::GameObject& GetGameObject() const = 0;
    // The player tapped the target within range.
    virtual void WorldInteract(Player& player) = 0;
    // The player's interaction with the target ended.
    virtual void StopWorldInteraction(Player& player) = 0;
};

// The one place where an interaction starts and stops; the player is its only caller.
class Interactor {
public:
    static void Interact(IInteractable& target, Player& player) { target.WorldInteract(player); }
    static void StopPlayerInteraction(IInteractable& target, Player& player) { target.StopWorldInteraction(player); }
};

}  // namespace game
