#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"
#include "game/world/placement/PlacementState.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

class Item;
class ItemPlacement;

// Furniture placement, on the player: the piece in the hand is carried in front of the camera,
// glides onto the placement surface the camera looks at, always turns its front to the player
// and shows whether it can be set down there. The player drives it every frame.
class PlacementController : public engine::Component {
public:
    // A placement runs.
    bool IsPlacementProcess() const { return _isPlacementProcess; }
    // The piece rests on a surface, touching nothing: a tap sets it down.
    bool CanPlace() const { return _canPlace; }

    // The piece was put into the hand; playerPosition is the camera's position.
    void StartPlacement(engine::Vector3 playerPosition, Item& item, ItemPlacement& itemPlacement);
    // One frame of aiming from the camera's position.
    void HandlePlacement(engine::Vector3 playerPosition);
    // Sets the piece down on the surface last aimed at; it leaves the inventory for the world.
    void PlaceObject();
    // Ends the placement without setting the piece down.
    void StopPlacement();

    static void Describe(engine::TypeBuilder<PlacementController>& t);

private:
    // The piece on the surface the ray hit; the state it shows there.
    PlacementState FollowSurface(engine::Transform& piece, const ItemPlacement& placement, engine::Vector3 hitPoint,
                                 engine::Vector3 groundPosition);
    // The piece back towards the furniture hand.
    PlacementState FollowHand(engine::Transform& piece);
    // Level, front to the player; the current rotation when the player is straight above.
    engine::Quaternion FacingRotation(const engine::Transform& piece) const;
    float SmoothFactor() const;
    engine::Vector3 AimDirection() const;
    engine::Transform* FurnitureHand() const;

    engine::Ref<engine::Camera> _camera;
    float _rayDistance = 5.0f;
    engine::LayerMask _rayLayerMask;
    engine::LayerMask _placementLayerMask;
    engine::Ref<engine::GameObject> _furnitureHand;
    float _smoothMultiplier = 1.0f;
    float _groundDifference = 0.15f;
    engine::Ref<Item> _currentItem;
    engine::Ref<ItemPlacement> _itemPlacement;
    engine::Vector3 _currentPlacementPoint;
    engine::Vector3 _groundPosition;
    engine::Vector3 _playerPosition;
    bool _isPlacementProcess = false;
    bool _canPlace = false;
};

}  // namespace game
