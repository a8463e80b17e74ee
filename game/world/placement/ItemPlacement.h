#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/world/placement/PlacementState.h"

#include <vector>

namespace game {

// The placement behaviour of an item, on the item's placement volume: it collects the objects
// the volume touches while the item is being placed, and shows the placement state.
class ItemPlacement : public engine::Component {
public:
    // Something touches the volume now.
    bool HasCollision() const { return _hasCollision; }
    PlacementState CurrentState() const { return _currentState; }

    // The placement begins: the volume detects, the item shows that it is being placed.
    virtual void StartPlacing() = 0;
    // The placement ends, placed or not: the item looks and acts as before.
    virtual void StopPlacing() = 0;
    // Shows the state; the same state again changes nothing.
    virtual void SetPlacementState(PlacementState placementState) = 0;
    // The item was set down.
    virtual void ObjectPlaced() = 0;

    // An object touches the volume; one touching twice is listed twice.
    void AddCollision(engine::GameObject& other);
    // Forgets the first listing of the object.
    void RemoveCollision(const engine::GameObject& other);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

protected:
    // Forgets every touch: exits are not heard while the volume is off.
    void ClearCollisions();

    PlacementState _currentState = PlacementState::FLOATING;

private:
    // The item's own parts never block it.
    bool IsPartOfItem(const engine::GameObject& other) const;

    std::vector<engine::Ref<engine::GameObject>> _collisions;
    bool _hasCollision = false;
};

}  // namespace game
