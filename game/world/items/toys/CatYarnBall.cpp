/*
 * Switches a yarn ball between lying free and hanging from a pet's mouth. Use moves the joint
 * object under the mouth, activates it and enables the string; while that object is active, Update
 * redraws the string between it and the ball every frame. CancelUse and Pickup both go through
 * DisableJoint, which brings the joint object back under the ball and switches it off. The joint
 * object's active flag therefore decides whether the string follows the ball.
 */
#include "game/world/items/toys/CatYarnBall.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/FixedJoint.h"
#include "engine/render/LineRenderer.h"
#include "game/pets/Pet.h"
#include "game/progression/QuestManager.h"

namespace game {

void CatYarnBall::Start() {
    // SetString ignores a line with fewer than two points, so both ends must exist before anything
    // is drawn.
    if (engine::LineRenderer* line = _stringLineRenderer.Get()) line->SetPositionCount(2);
}

engine::GameObject* CatYarnBall::JointObject() const {
    engine::FixedJoint* joint = _joint.Get();
    return joint ? &joint->Owner() : nullptr;
}

void CatYarnBall::Update() {
    const engine::GameObject* joint = JointObject();
    if (joint && joint->ActiveSelf()) SetString(joint->GetTransform().Position(), GetTransform().Position());
}

void CatYarnBall::SetString(engine::Vector3 from, engine::Vector3 to) const {
    engine::LineRenderer* line = _stringLineRenderer.Get();
    if (!line || line->PositionCount() < 2) return;
    line->SetPosition(0, from);
    line->SetPosition(1, to);
}

// The base Use is not called here, so the in-use flag and the collider are set directly.
void CatYarnBall::Use(Pet& pet) {
    _currentPet = &pet;
    _inUse = true;
    SetColliderEnabled(false);
    pet.IncreaseExperience(FoundExperience());
    engine::Transform* mouth = pet.MouthTransform();
    engine::GameObject* joint = JointObject();
    if (joint && mouth) {
        joint->SetActive(true);
        engine::Transform& jointTransform = joint->GetTransform();
        jointTransform.SetParent(mouth, false);
        jointTransform.SetLocalPosition(engine::Vector3::Zero());
        jointTransform.SetRotation(engine::Quaternion::LookRotation(mouth->Forward(), mouth->Up()));
        // A non-null joint object means _joint is set, so it can be dereferenced. The ball is
        // offset by the anchor: a joint at height 1.0 with an anchor of 0.5 upwards puts the ball
        // at 0.5.
        GetTransform().SetPositionAndRotation(jointTransform.Position() - _joint->ConnectedAnchor(),
                                              engine::Quaternion::Identity());
    }
    pet.SetItemInMouth(this);
    if (engine::LineRenderer* line = _stringLineRenderer.Get()) {
        line->SetEnabled(true);
        // Both ends are collapsed to one point, so no stale string shows before Update sets the
        // real ends.
        SetString(engine::Vector3::Zero(), engine::Vector3::Zero());
    }
    QuestManager* quests = Quests();
    if (quests && ItemData()) quests->OnItemUsed(ItemData());
}

void CatYarnBall::CancelUse(Pet& pet) {
    _currentPet.Reset();
    DisableJoint();
    ThrowableItem::CancelUse(pet);
    pet.SetItemInMouth(nullptr);
}

void CatYarnBall::DisableJoint() {
    SetString(engine::Vector3::Zero(), engine::Vector3::Zero());
    if (engine::LineRenderer* line = _stringLineRenderer.Get()) line->SetEnabled(false);
    if (engine::GameObject* joint = JointObject()) {
        joint->GetTransform().SetParent(&GetTransform(), true);
        joint->SetActive(false);
    }
}

void CatYarnBall::Pickup(Player& player) {
    // A carrying pet has to let go first, since CancelUse also clears its mouth item. DisableJoint
    // below covers a ball that no pet holds.
    if (Pet* cat = _currentPet.Get()) CancelUse(*cat);
    ThrowableItem::Pickup(player);
    DisableJoint();
}

Pet* CatYarnBall::CurrentPet() const { return _currentPet.Get(); }

void CatYarnBall::Describe(engine::TypeBuilder<CatYarnBall>& t) {
    t.Base<ThrowableItem>()
        .Field("_joint", &CatYarnBall::_joint)
        .Field("_stringLineRenderer", &CatYarnBall::_stringLineRenderer);
}

}  // namespace game
