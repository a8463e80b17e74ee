/*
 * Moves a toy between two physical states: held, where the body is kinematic and collides with
 * nothing, and loose, where it is simulated. Use, pickup and hiding lead to the first state;
 * placing down, release by a pet and a throw lead to the second. Touching water while loose swaps
 * gravity for a steering step that runs on each physics tick, until a use or a pickup resets the
 * water state. Each override runs the base item's handling before its own physics changes.
 */
#include "game/world/items/ThrowableItem.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/pets/Pet.h"
#include "game/world/Water.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/ItemController.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// The spin a floating toy settles into, radians per second about the vertical.
const engine::Vector3 FLOATING_SPIN{0.0f, 0.1f, 0.0f};

// A uniformly random unit vector (a point on the sphere, by height and angle).
engine::Vector3 RandomDirection() {
    // Drawing the height uniformly, not a second angle, is what makes the result uniform: equal
    // slices of height cover equal areas of a sphere, whereas two random angles would crowd the
    // poles.
    engine::Random& random = engine::Runtime::Get().GetRandom();
    const float z = random.Range(-1.0f, 1.0f);
    const float angle = random.Range(0.0f, 2.0f * engine::Mathf::PI);
    // The radius of the circle at height z, so z = 0.6 gives 0.8 and the vector has length 1; the
    // max keeps a rounding error from reaching the square root as a negative number.
    const float radius = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

}  // namespace

void ThrowableItem::Use(Pet& pet) {
    Item::Use(pet);
    // Leaving the water state set would let FixedUpdate go on steering the toy towards the surface
    // after the pet has taken it.
    ResetWaterValues();
    SetRigidbodyActive(false);
    pet.IncreaseExperience(_foundExperience);
}

void ThrowableItem::CancelUse(Pet& pet) {
    Item::CancelUse(pet);
    SetRigidbodyActive(true);
    ParentToItemsContainer();
    if (engine::BehaviorTree* tree = pet.BehaviorTree()) tree->SetVariableValue("IsPlaying", false);
}

void ThrowableItem::Pickup(Player& player) {
    Item::Pickup(player);
    // Undoes whatever local scale the toy had before it was picked up.
    GetTransform().SetLocalScale(engine::Vector3::One());
    ResetWaterValues();
    SetRigidbodyActive(false);
}

void ThrowableItem::PlaceDown() {
    Item::PlaceDown();
    SetRigidbodyActive(true);
}

void ThrowableItem::HideInInventory() {
    Item::HideInInventory();
    SetRigidbodyActive(false);
}

void ThrowableItem::AddItem() {
    if (ItemController* registry = Registry()) registry->AddPetItem(*this);
}

void ThrowableItem::RemoveItem() {
    if (ItemController* registry = Registry()) registry->RemovePetItem(*this);
}

void ThrowableItem::Throw(float power, engine::Vector3 direction) {
    // Throw does not go through CancelUse or PlaceDown, so it clears the use mark, changes the
    // parent and leaves the inventory itself. Registration among the pet items comes last, once
    // the toy is loose in the world.
    _inUse = false;
    ParentToItemsContainer();
    if (InventoryController* inventory = Inventory()) inventory->RemoveItem(*this);
    // The body has to stop being kinematic before the push below, since a kinematic body does not
    // respond to forces.
    SetRigidbodyActive(true);
    SetColliderEnabled(true);
    if (engine::Rigidbody* body = _rigidbody.Get()) {
        // Power scales the maximal force and the minimal one is a floor: with the defaults 5 and
        // 13, a power of 0.2 gives 2.6 and is raised to 5, 0.5 gives 6.5, and anything above 1
        // stays at 13.
        const float impulse = engine::Mathf::Clamp(_maximalForcePower * power, _minimalForcePower, _maximalForcePower);
        body->AddForce(direction * impulse, engine::ForceMode::Impulse);
        body->AddTorque(RandomDirection() * _torquePower, engine::ForceMode::Force);
    }
    AddItem();
}

// Collider, contact detection and kinematic state change together, so a held toy neither pushes
// things nor falls. Either reference may be empty, and the other part is then still switched.
void ThrowableItem::SetRigidbodyActive(bool isActive) {
    if (engine::Collider* collider = _rigidbodyCollider.Get()) collider->SetEnabled(isActive);
    if (engine::Rigidbody* body = _rigidbody.Get()) {
        body->SetDetectCollisions(isActive);
        body->SetIsKinematic(!isActive);
    }
}

void ThrowableItem::ResetWaterValues() {
    _isUnderWater = false;
    if (engine::Rigidbody* body = _rigidbody.Get()) body->SetUseGravity(true);
}

void ThrowableItem::OnTriggerEnter(engine::Collider& other) {
    Water* water = other.GetComponent<Water>();
    engine::Rigidbody* body = _rigidbody.Get();
    // Triggers without a Water component are ignored, and so is water when there is no body to
    // float.
    if (!water || !body) return;
    _isUnderWater = true;
    _seaLevel = water->SeaLevel();
    // Gravity would pull against the velocity steering in FixedUpdate and hold the toy below its
    // floating height.
    body->SetUseGravity(false);
    const engine::Vector3 at = body->Position();
    // The splash appears at the surface straight above or below the body, not at the body's own
    // height.
    water->SpawnWaterSplash({at.x, _seaLevel, at.z});
}

void ThrowableItem::FixedUpdate() {
    engine::Rigidbody* body = _rigidbody.Get();
    if (!_isUnderWater || !body) return;
    const float step = engine::Runtime::Get().GetTime().FixedDeltaTime();
    // The target velocity equals the height still missing, so the toy slows as it nears the
    // surface: at sea level 2 with offset -0.01, a body at 1.5 aims for 0.49 upwards. The zero x
    // and z components bring sideways drift to rest.
    const engine::Vector3 target{0.0f, _seaLevel + _seaLevelOffset - body->Position().y, 0.0f};
    // Each tick closes only a fraction of the gap, so the throw's speed fades instead of stopping
    // dead; a step of 0.02 s with the default 5 closes a tenth.
    body->SetVelocity(engine::Vector3::Lerp(body->Velocity(), target, step * _velocityInterpolation));
    body->SetAngularVelocity(
        engine::Vector3::Lerp(body->AngularVelocity(), FLOATING_SPIN, step * _angularVelocityInterpolation));
}

void ThrowableItem::AttachTo(engine::Transform& point) {
    engine::Transform& transform = GetTransform();
    // The old world pose is not kept, because the two lines below place the toy exactly on the
    // point.
    transform.SetParent(&point, false);
    transform.SetLocalPosition(engine::Vector3::Zero());
    transform.SetLocalRotation(engine::Quaternion::Identity());
}

void ThrowableItem::ParentToItemsContainer() {
    const GameManager* hub = GameManager::Instance();
    engine::Transform* container = hub ? hub->ItemsContainer() : nullptr;
    // Keeps the world pose, so the toy does not jump when it changes parent; without a hub or a
    // container it stays under its present parent.
    if (container) GetTransform().SetParent(container, true);
}

void ThrowableItem::Describe(engine::TypeBuilder<ThrowableItem>& t) {
    t.Base<Item>()
        .Field("_rigidbodyCollider", &ThrowableItem::_rigidbodyCollider)
        .Field("_rigidbody", &ThrowableItem::_rigidbody)
        .Field("_minimalForcePower", &ThrowableItem::_minimalForcePower).Min(0)
        .Field("_maximalForcePower", &ThrowableItem::_maximalForcePower).Min(0)
        .Field("_torquePower", &ThrowableItem::_torquePower).Min(0)
        .Field("_interactionDistance", &ThrowableItem::_interactionDistance).Min(0)
        .Field("_foundExperience", &ThrowableItem::_foundExperience).Min(0)
        .Field("_chanceToFail", &ThrowableItem::_chanceToFail)
        .Field("_followDuration", &ThrowableItem::_followDuration)
        .Field("_velocityInterpolation", &ThrowableItem::_velocityInterpolation).Min(0)
        .Field("_angularVelocityInterpolation", &ThrowableItem::_angularVelocityInterpolation).Min(0)
        .Field("_seaLevelOffset", &ThrowableItem::_seaLevelOffset);
}

}  // namespace game
