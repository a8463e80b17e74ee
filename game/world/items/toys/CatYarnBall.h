#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Ref.h"
#include "game/world/items/ThrowableItem.h"

namespace engine {
class FixedJoint;
class LineRenderer;
}  // namespace engine

namespace game {

// The cat's yarn ball: a cat carries it hanging from its mouth on a joint, the string drawn from
// the mouth to the ball. The ball keeps its physics while carried, so it swings.
class CatYarnBall : public ThrowableItem {
public:
    void Use(Pet& pet) override;
    void CancelUse(Pet& pet) override;
    // Taken from a carrying cat first.
    void Pickup(Player& player) override;
    // String hidden, joint back on the ball and off.
    void DisableJoint();
    Pet* CurrentPet() const;

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<CatYarnBall>& t);

private:
    void SetString(engine::Vector3 from, engine::Vector3 to) const;
    engine::GameObject* JointObject() const;

    engine::Ref<engine::FixedJoint> _joint;
    engine::Ref<engine::LineRenderer> _stringLineRenderer;
    engine::Ref<Pet> _currentPet;
};

}  // namespace game
