#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// One contact as a component sees it in OnCollisionEnter / OnCollisionExit: the other side, and
// where the two met. The pointers are valid for the call only.
struct Collision {
    Collider* collider = nullptr;       // the other collider
    GameObject* gameObject = nullptr;   // the other collider's object
    Rigidbody* rigidbody = nullptr;     // the other side's rigid body; null for a static collider
    Collider* thisCollider = nullptr;   // the collider of this object that touched
    Vector3 point;                      // world; at exit the last point seen
    Vector3 normal;                     // unit, from the other collider towards this one
    Vector3 relativeVelocity;           // this side's velocity minus the other's, m/s, before the step
};

}  // namespace engine
