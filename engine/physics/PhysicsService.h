#pragma once

#include "engine/content/NameTable.h"
#include "engine/object/Ref.h"
#include "engine/object/TransformChangeLog.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/RuntimeService.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Component;
class FixedJoint;
class GameObject;
class Rigidbody;
class Runtime;

// Owns the running game's physics world and keeps it in step with the scene. Before each fixed
// step (and before a query, if anything changed since) the pose, scale and layer of the enabled
// colliders whose object changed are pushed in (whoever moved it: code, a navigation agent, a
// parent); colliders that did not move are not visited. After the step, simulated bodies are written
// back to their transforms and the step's trigger and collision changes go to the live components
// of both objects. A collider destroyed while touching ends its touches at once, while it still
// exists for the other side to see; the world's own late report of them is then dropped.
class PhysicsService final : public RuntimeService {
public:
    explicit PhysicsService(Runtime& runtime);
    ~PhysicsService() override;

    // The running game's service, or null outside a runtime.
    static PhysicsService* Find();

    physics::PhysicsWorld& World() { return _world; }
    const physics::PhysicsWorld& World() const { return _world; }
    // The run's layer names: the engine's own until the project settings name the rest.
    const NameTable& LayerNames() const { return _layerNames; }
    void SetLayerNames(NameTable names) { _layerNames = std::move(names); }

    void FixedStep(float dt) override;
    // Pushes the changes of the colliders' objects now (queries call it so they see this frame).
    void SyncTransforms();
    // The collider a body belongs to, or null.
    Collider* ColliderOf(physics::BodyId body) const;

    // --- For the components -----------------------------------------------------------------
    void AttachCollider(Collider& collider);  // enabled: makes the body or switches it on
    void DetachCollider(Collider& collider);  // disabled: switches the body off
    void RemoveCollider(Collider& collider);  // destroyed: ends its touches, destroys the body
    void RebuildShape(Collider& collider);
    // Works out again which bodies below root are simulated, their groups and rigid-body values.
    void RefreshBodies(GameObject& root);
    void AddJoint(FixedJoint& joint);
    void RemoveJoint(FixedJoint& joint);

private:
    struct Role {
        physics::BodyType type = physics::BodyType::Static;
        uint32_t group = 0;
        const Rigidbody* values = nullptr;  // the rigid body whose values the body takes
        bool drives = false;                // the rigid body's simulated collider
        bool character = false;             // a kinematic walker kept out of static geometry
    };
    Role RoleOf(const Collider& collider) const;
    physics::BodyDef DefOf(const Collider& collider, const Role& role) const;
    void ApplyRole(Collider& collider);
    void Record(Collider& collider);
    void Push(Collider& collider);
    void PushAll(Transform& transform);
    Collider*& FirstColliderOn(const Transform& transform);
    void WriteBack();
    void Dispatch();
    // Keeps the touching pairs on their colliders; false for a pair that is not news (an exit
    // already reported, an enter of a collider already gone).
    static bool Track(const physics::PhysicsEvent& event, Collider* a, Collider* b);
    // The collider's pair with the other body, and taking it off the collider's list.
    static std::vector<Collider::Touch>::iterator FindTouch(Collider& collider, uint64_t other, bool trigger);
    static bool Forget(Collider& collider, uint64_t other, bool trigger);
    void EndTouches(Collider& collider);
    void DeliverPair(const Ref<Collider>& a, const Ref<Collider>& b, const physics::PhysicsEvent& event);
    void DeliverTo(Collider& self, Collider& other, const physics::PhysicsEvent& event, bool selfIsA);
    Collider* ColliderOfUser(uint64_t user, physics::BodyId body) const;

    physics::PhysicsWorld _world;
    NameTable _layerNames;
    std::vector<Collider*> _colliders;  // enabled, with a body
    // The first of the same colliders on each watched transform, by the transform's slot in the
    // change log (the rest follow through each collider), so a moved transform finds its own at once.
    std::vector<Collider*> _firstColliderOn;
    TransformChangeLog _changes;        // the transforms of those colliders that changed
    std::vector<FixedJoint*> _pendingJoints;
    std::vector<physics::PhysicsEvent> _stepEvents;
};

}  // namespace engine
