#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Component.h"
#include "engine/physics/PhysicsGroupOwner.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
namespace physics {
class PhysicsWorld;
}

class Collider;

using ForceMode = physics::ForceMode;

// Makes the first solid collider on its object simulated (dynamic, or kinematic when isKinematic):
// after each fixed step its pose is written to the transform. The other colliders on the object
// and below it follow the transform as kinematic bodies and never touch that one. The values act
// while the component exists; its enabled flag is not a physics switch.
class Rigidbody : public Component, public PhysicsGroupOwner {
public:
    float Mass() const { return _mass; }
    void SetMass(float kg);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic);
    // Kinematic only: a walker moved by code (a navigation agent) that still stays out of the
    // static geometry and, with gravity, falls onto it.
    bool IsCharacter() const { return _isCharacter; }
    void SetIsCharacter(bool isCharacter);
    // Off: its colliders make no contacts, report no triggers and are not seen by queries.
    bool DetectCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool detect);
    float Drag() const { return _drag; }
    void SetDrag(float perSecond);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float perSecond);

    // m/s; zero while kinematic or before the body exists.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 metresPerSecond);
    // rad/s.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 radiansPerSecond);
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // Kinematic: arrives there at the end of the next step, pushing what is in the way.
    // Dynamic: teleports.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);
    // The body's pose in the world (the transform's until the first step).
    Vector3 Position() const;
    Quaternion Rotation() const;
    bool IsSleeping() const;

    // The collider it simulates: the first non-trigger one that can move, else the first trigger.
    Collider* PrimaryCollider() const;
    physics::BodyId Body() const;

    void Awake() override { ClaimGroup(Owner()); }
    void OnDestroy() override { ReleaseGroup(Owner()); }

    static void Describe(TypeBuilder<Rigidbody>& t) {
        t.Field("_mass", &Rigidbody::_mass).Above(0)
            .Field("_useGravity", &Rigidbody::_useGravity)
            .Field("_isKinematic", &Rigidbody::_isKinematic)
            .Field("_isCharacter", &Rigidbody::_isCharacter)
            .Field("_detectCollisions", &Rigidbody::_detectCollisions)
            .Field("_drag", &Rigidbody::_drag).Min(0)
            .Field("_angularDrag", &Rigidbody::_angularDrag).Min(0);
    }

private:
    // Hands the changed values to the bodies of the colliders it drives.
    void Apply();
    physics::PhysicsWorld* World() const;

    float _mass = 1.0f;
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _isCharacter = false;
    bool _detectCollisions = true;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
};

}  // namespace engine
