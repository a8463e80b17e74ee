#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "game/world/items/Item.h"

#include <vector>

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

// A toy with a rigid body: thrown from the hand, floating where it falls into water, taken up by
// pets; dogs read its fetch values when they decide to chase it. Lying in the world it is among
// the pet items.
class ThrowableItem : public Item {
public:
    // A pet takes it: in use, out of the water, physics off; the pet gains the found experience.
    void Use(Pet& pet) override;
    // The pet lets go: free, physics on, back under the world's items.
    void CancelUse(Pet& pet) override;
    void Pickup(Player& player) override;
    void PlaceDown() override;
    void HideInInventory() override;
    void AddItem() override;
    void RemoveItem() override;
    // Whether a pet that touches it takes it up.
    virtual bool IsInteract(Pet&) { return true; }

    // Leaves the hand along direction (a unit vector) with power 0..1: an impulse between the
    // minimal and the maximal force and a spin about a random axis.
    virtual void Throw(float power, engine::Vector3 direction);
    // The solid collider and the body's simulation on, or off (kinematic, no contacts).
    void SetRigidbodyActive(bool isActive);
    // Out of the water: gravity again.
    void ResetWaterValues();

    // Per loyalty level: the chance a dog fails a fetch, and how long it follows the toy (s).
    const std::vector<float>& ChanceToFail() const { return _chanceToFail; }
    const std::vector<float>& FollowDuration() const { return _followDuration; }
    float InteractionDistance() const { return _interactionDistance; }
    float FoundExperience() const { return _foundExperience; }
    bool IsUnderWater() const { return _isUnderWater; }
    float SeaLevel() const { return _seaLevel; }

    void OnTriggerEnter(engine::Collider& other) override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<ThrowableItem>& t);

protected:
    // The pet's mouth (or another point of it) takes the toy at its origin, unrotated.
    void AttachTo(engine::Transform& point);
    // Back under the world scene's items container, where it was.
    void ParentToItemsContainer();

private:
    engine::Ref<engine::Collider> _rigidbodyCollider;
    engine::Ref<engine::Rigidbody> _rigidbody;
    float _minimalForcePower = 5.0f;
    float _maximalForcePower = 13.0f;
    float _torquePower = 5.0f;
    float _interactionDistance = 5.0f;
    float _foundExperience = 5.0f;
    std::vector<float> _chanceToFail;
    std::vector<float> _followDuration;
    float _velocityInterpolation = 5.0f;
    float _angularVelocityInterpolation = 5.0f;
    float _seaLevelOffset = -0.01f;
    bool _isUnderWater = false;
    float _seaLevel = 0.0f;
};

}  // namespace game
