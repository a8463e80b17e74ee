/*
 * Carries one piece of furniture from the hand onto a surface. StartPlacement stores the item and
 * its volume; each HandlePlacement then casts a ray along the aim and lets FollowSurface or
 * FollowHand move the piece, pick the state to show and set _canPlace. PlaceObject and
 * StopPlacement end the process, working on what the earlier calls stored. Both follow paths share
 * _currentPlacementPoint, the smoothed world position, so the piece glides on from where it is
 * when the aim moves on or off a surface.
 */
#include "game/world/placement/PlacementController.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/Item.h"
#include "game/world/placement/ItemPlacement.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Below this horizontal distance the player stands straight above the piece.
constexpr float MIN_FACING_DISTANCE = 1e-4f;

}  // namespace

void PlacementController::StartPlacement(engine::Vector3 playerPosition, Item& item, ItemPlacement& itemPlacement) {
    _currentItem = &item;
    _itemPlacement = &itemPlacement;
    _isPlacementProcess = true;
    // A tap before the first aim must not set the piece down where an earlier one could go.
    _canPlace = false;
    itemPlacement.StartPlacing();

    engine::Transform& piece = item.GetTransform();
    if (engine::Transform* hand = FurnitureHand()) {
        // Starting the smoothed point at the hand makes the first glide onto a surface begin there
        // and not where the last placement ended.
        _currentPlacementPoint = hand->Position();
        piece.SetParent(hand);
    }
    piece.SetPosition(_currentPlacementPoint);
    _playerPosition = playerPosition;
    // FacingRotation reads _playerPosition and _currentPlacementPoint, so both have to be set
    // before this call.
    piece.SetRotation(FacingRotation(piece));
}

void PlacementController::HandlePlacement(engine::Vector3 playerPosition) {
    _playerPosition = playerPosition;
    Item* item = _currentItem.Get();
    ItemPlacement* placement = _itemPlacement.Get();
    if (!item || !placement) {
        // The piece is gone: nothing is left to place.
        _isPlacementProcess = false;
        return;
    }

    engine::Transform& piece = item->GetTransform();
    const auto hit = engine::Physics::Raycast(_playerPosition, AimDirection(), _rayDistance, _rayLayerMask, false);
    // The nearest hit decides: an object outside the placement mask counts as a miss, so it hides
    // any surface behind it and the piece returns to the hand.
    const bool onSurface = hit && _placementLayerMask.Contains(hit->gameObject->Layer());
    const PlacementState state =
        onSurface ? FollowSurface(piece, *placement, hit->point, hit->gameObject->GetTransform().Position())
                  : FollowHand(piece);
    // Turned after the move, because the facing is measured from the placement point that the
    // follow step has just updated.
    piece.SetRotation(FacingRotation(piece));
    placement->SetPlacementState(state);
}

PlacementState PlacementController::FollowSurface(engine::Transform& piece, const ItemPlacement& placement,
                                                  engine::Vector3 hitPoint, engine::Vector3 groundPosition) {
    // The surface object's own height, not the hit point's: pieces stand where the surface says.
    _groundPosition = groundPosition;
    // Measured before this frame's glide. With the ground at 0, a limit of 0.15 and a smooth
    // factor of 0.5, a point starting at 1.0 is seen at 1.0, 0.5, 0.25 and 0.125, so the fourth
    // frame is the first to count as resting.
    const bool isResting = std::fabs(_currentPlacementPoint.y - _groundPosition.y) < _groundDifference;
    _canPlace = isResting && !placement.HasCollision();

    const GameManager* hub = GameManager::Instance();
    if (engine::Transform* container = hub ? hub->FurnitureContainer() : nullptr) piece.SetParent(container);
    const engine::Vector3 target{hitPoint.x, _groundPosition.y, hitPoint.z};
    // Glides in all three axes from the last point, so the piece sinks to the surface height while
    // it slides towards the hit point.
    _currentPlacementPoint = engine::Vector3::Lerp(_currentPlacementPoint, target, SmoothFactor());
    piece.SetPosition(_currentPlacementPoint);

    // A touch shows as INCORRECT only once the piece rests; on its way down it is FLOATING
    // whatever it touches.
    if (!isResting) return PlacementState::FLOATING;
    return _canPlace ? PlacementState::CORRECT : PlacementState::INCORRECT;
}

PlacementState PlacementController::FollowHand(engine::Transform& piece) {
    if (engine::Transform* hand = FurnitureHand()) piece.SetParent(hand);
    _canPlace = false;
    // Under the hand, local zero is the hand's own origin, so the piece keeps closing in on it
    // even while the hand moves.
    piece.SetLocalPosition(engine::Vector3::Lerp(piece.LocalPosition(), engine::Vector3::Zero(), SmoothFactor()));
    // Read back in world space so that the next FollowSurface starts from where the piece really
    // hangs.
    _currentPlacementPoint = piece.Position();
    return PlacementState::FLOATING;
}

// Does not look at _canPlace, so the caller has to ask CanPlace first. If the item is gone the
// process still ends, and nothing else happens.
void PlacementController::PlaceObject() {
    _isPlacementProcess = false;
    Item* item = _currentItem.Get();
    if (!item) return;
    engine::Transform& piece = item->GetTransform();
    const engine::Vector3 position = piece.Position();
    // Resting allows a height error of up to _groundDifference, so the glide may be unfinished; a
    // piece at 0.12 over ground at 0 is set to exactly 0 here.
    piece.SetPosition({position.x, _groundPosition.y, position.z});
    if (ItemPlacement* placement = _itemPlacement.Get()) placement->ObjectPlaced();
    const GameManager* hub = GameManager::Instance();
    if (InventoryController* inventory = hub ? hub->InventoryController() : nullptr) inventory->RemoveItem(*item);
    item->PlaceDown();
}

// Only ends the process and tells the volume; the piece keeps its parent and position, which are
// left to the caller.
void PlacementController::StopPlacement() {
    _isPlacementProcess = false;
    if (ItemPlacement* placement = _itemPlacement.Get()) placement->StopPlacing();
}

engine::Quaternion PlacementController::FacingRotation(const engine::Transform& piece) const {
    engine::Vector3 toPlayer = _playerPosition - _currentPlacementPoint;
    // Dropping the height keeps the piece upright: a player at (3, 1.7, 4) seen from the origin
    // gives the direction (3, 0, 4). If almost nothing remains there is no direction to look in,
    // so the old rotation stays.
    toPlayer.y = 0.0f;
    if (toPlayer.Magnitude() < MIN_FACING_DISTANCE) return piece.Rotation();
    return engine::Quaternion::LookRotation(toPlayer, engine::Vector3::Up());
}

float PlacementController::SmoothFactor() const {
    // Capped at 1 so that a long frame lands on the target instead of passing it: 0.05 s with a
    // multiplier of 40 would give 2.
    return std::min(engine::Runtime::Get().GetTime().DeltaTime() * _smoothMultiplier, 1.0f);
}

engine::Vector3 PlacementController::AimDirection() const {
    const engine::Camera* camera = _camera.Get();
    return camera ? camera->GetTransform().Forward() : GetTransform().Forward();
}

engine::Transform* PlacementController::FurnitureHand() const {
    engine::GameObject* hand = _furnitureHand.Get();
    return hand ? &hand->GetTransform() : nullptr;
}

void PlacementController::Describe(engine::TypeBuilder<PlacementController>& t) {
    t.Field("_camera", &PlacementController::_camera)
        .Field("_rayDistance", &PlacementController::_rayDistance).Min(0)
        .Field("_rayLayerMask", &PlacementController::_rayLayerMask)
        .Field("_placementLayerMask", &PlacementController::_placementLayerMask)
        .Field("_furnitureHand", &PlacementController::_furnitureHand)
        .Field("_smoothMultiplier", &PlacementController::_smoothMultiplier)
        .Field("_groundDifference", &PlacementController::_groundDifference);
}

}  // namespace game
