/*
 * Translates between game code and the physics world. A query first pushes moved transforms, then
 * asks the world, which answers in body ids, and turns those ids back into colliders. Gravity and
 * the layer matrix go to the world directly, without that push. With no service, queries come back
 * empty and setters do nothing.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsService.h"

namespace engine {
namespace {

// The service, with the scene's latest moves pushed in.
PhysicsService* Synced() {
    PhysicsService* service = PhysicsService::Find();
    // Has to run before the world is asked, or a query would still see objects where they stood at
    // the last sync.
    if (service) service->SyncTransforms();
    return service;
}

std::optional<RaycastHit> HitOf(const PhysicsService& service, const physics::RayHit& found) {
    Collider* collider = service.ColliderOf(found.body);
    // A body that maps to no collider is dropped here, so a RaycastHit made by this function has a
    // collider.
    if (!collider) return std::nullopt;
    // The rigid body is looked up at query time and is null when none holds the collider's group.
    return RaycastHit{collider, &collider->Owner(), collider->AttachedRigidbody(), found.point, found.normal,
                      found.distance};
}

std::vector<Collider*> CollidersOf(const PhysicsService& service, const std::vector<physics::BodyId>& bodies) {
    std::vector<Collider*> colliders;
    colliders.reserve(bodies.size());
    for (const physics::BodyId body : bodies) {
        // Ids without a collider are skipped, so the result can be shorter than the list of
        // bodies; the order is kept.
        if (Collider* collider = service.ColliderOf(body)) colliders.push_back(collider);
    }
    return colliders;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layerMask,
                                           bool includeTriggers) {
    const PhysicsService* service = Synced();
    if (!service) return std::nullopt;
    // The world takes the plain bits of the mask, hence layerMask.value.
    const auto found = service->World().Raycast(origin, direction, maxDistance, layerMask.value, includeTriggers);
    return found ? HitOf(*service, *found) : std::nullopt;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layerMask,
                                            bool includeTriggers) {
    std::vector<RaycastHit> hits;
    const PhysicsService* service = Synced();
    if (!service) return hits;
    for (const physics::RayHit& found :
         service->World().RaycastAll(origin, direction, maxDistance, layerMask.value, includeTriggers)) {
        // Hits are added in the order the world gives them, so nearest first depends on the
        // world's own sorting.
        if (auto hit = HitOf(*service, found)) hits.push_back(*hit);
    }
    return hits;
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                           LayerMask layerMask, bool includeTriggers) {
    const PhysicsService* service = Synced();
    if (!service) return {};
    return CollidersOf(*service,
                       service->World().OverlapBox(center, halfExtents, rotation, layerMask.value, includeTriggers));
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, LayerMask layerMask, bool includeTriggers) {
    const PhysicsService* service = Synced();
    if (!service) return {};
    return CollidersOf(*service, service->World().OverlapSphere(center, radius, layerMask.value, includeTriggers));
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    // The world stores whether a pair collides, the opposite of ignoring it, so the flag is
    // flipped here and again when read back: ignore = true stores false. Without a service the
    // request is dropped, not kept for a later run.
    if (PhysicsService* service = PhysicsService::Find()) service->World().SetLayerCollision(a, b, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    const PhysicsService* service = PhysicsService::Find();
    // Without a service the answer is false, meaning the pair is not ignored.
    return service && !service->World().LayerCollision(a, b);
}

Vector3 Physics::Gravity() {
    const PhysicsService* service = PhysicsService::Find();
    // Zero can also mean that no service is running.
    return service ? service->World().Gravity() : Vector3::Zero();
}

void Physics::SetGravity(Vector3 gravity) {
    if (PhysicsService* service = PhysicsService::Find()) service->World().SetGravity(gravity);
}

// Only the push matters here, so the returned service is not used.
void Physics::SyncTransforms() { Synced(); }

}  // namespace engine
