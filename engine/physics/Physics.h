#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsTypes.h"

#include <optional>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// What a ray hit. The pointers stay valid until the end of the frame (destroys are deferred).
struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's rigid body, null for a static one
    Vector3 point;                   // world
    Vector3 normal;                  // world, unit, facing the ray
    float distance = 0.0f;           // units from the origin
};

// Game code's view of the physics world. Queries first push every moved collider, so they see
// this frame's transforms. Outside a runtime every query finds nothing.
class Physics {
public:
    // The nearest collider on a layer in the mask within maxDistance units; a collider the ray
    // starts inside is not hit.
    static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction,
                                             float maxDistance = physics::MAX_RAY_DISTANCE,
                                             LayerMask layerMask = LayerMask::Everything(), bool includeTriggers = true);
    // Every collider hit, once each, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                              float maxDistance = physics::MAX_RAY_DISTANCE,
                                              LayerMask layerMask = LayerMask::Everything(), bool includeTriggers = true);
    // Colliders overlapping a box (half extents in units) or a sphere; touching counts.
    static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                             Quaternion rotation = Quaternion::Identity(),
                                             LayerMask layerMask = LayerMask::Everything(), bool includeTriggers = true);
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius,
                                                LayerMask layerMask = LayerMask::Everything(),
                                                bool includeTriggers = true);

    // The layer collision matrix: whether colliders on layers a and b (0..31) touch and trigger
    // each other, both ways. Every pair does until told otherwise.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    static Vector3 Gravity();  // m/s^2
    static void SetGravity(Vector3 gravity);
    // Pushes every moved collider into the world now.
    static void SyncTransforms();
};

}  // namespace engine
