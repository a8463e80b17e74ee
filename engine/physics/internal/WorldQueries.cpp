// Ray casts and overlap queries: Bullet's bounding-volume tree finds the candidates, our exact
// tests decide for the primitives, Bullet's own for triangle meshes.

#include "engine/physics/internal/WorldImpl.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

using internal::Body;
using internal::FromBt;
using internal::ShapeKind;
using internal::ToBt;
using internal::WorldShape;

namespace {

// Hands every proxy the broadphase finds to a function; serves rays and box tests alike.
template <class Visit>
struct ProxyVisitor : btBroadphaseRayCallback {
    explicit ProxyVisitor(Visit& v) : visit(v) {}
    bool process(const btBroadphaseProxy* proxy) override {
        visit(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    // Held by reference, so the callable has to outlive the visitor; both queries below keep the
    // two as neighbouring locals.
    Visit& visit;
};

// False if any component is NaN or infinite. The public queries return nothing for such input
// rather than hand it to the broadphase.
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Equal distances fall back to the body id, so the order of hits does not depend on how the tree
// happens to be walked.
bool HitLess(const RayHit& l, const RayHit& r) {
    return l.distance != r.distance ? l.distance < r.distance : l.body < r.body;
}

// A quarter of the thinnest half size, capped at 0.04, so the margin never eats up a thin box: a
// half size of (1, 0.1, 2) gives 0.025, and a box at least 0.16 thin gives 0.04.
float SmallMargin(Vector3 half) { return std::min(0.04f, 0.25f * std::min({half.x, half.y, half.z})); }

}  // namespace

// Must run before any broadphase query. It is const because queries are, and the two counters it
// resets are mutable.
void PhysicsWorld::Impl::RefreshQueryBounds() const {
    // Bullet updates bounds at the start of a step, before bodies move: bring them up to date.
    if (queryBoundsStale) {
        world->updateAabbs();
        queryBoundsStale = false;
    }
    // The broadphase's trees grow a body at a time, and a tree grown that way from a whole scene
    // answers queries at half speed or worse: rebuilt once a quarter of its bodies are new since.
    if (addedSinceTreeBuilt * 4 > world->getNumCollisionObjects()) {
        // With 100 objects in the world, 25 additions leave the trees alone and the 26th triggers
        // the rebuild.
        broadphase->optimize();
        addedSinceTreeBuilt = 0;
    }
}

// The trigger list also holds disabled triggers, so the TakesPart check matters for more than what
// the broadphase returns.
bool PhysicsWorld::Impl::Visible(const Body& body, uint32_t layerMask, bool includeTriggers) const {
    return TakesPart(body) && (layerMask & LayerBit(body.layer)) != 0 && (includeTriggers || !body.trigger);
}

// The slot must be live and the direction of unit length, since distances are measured along it.
// Returns nothing when the body is missed within maxDistance.
std::optional<RayHit> PhysicsWorld::Impl::RayTestBody(uint32_t slot, Vector3 origin, Vector3 direction,
                                                          float maxDistance) const {
    const Body& body = bodies[slot];
    RayHit hit;
    hit.body = IdOf(slot);
    hit.userValue = body.user;
    if (body.local.kind != ShapeKind::Mesh) {
        // Gives no hit when the ray starts inside the primitive, so a ray cast from within a body
        // passes over that body.
        const auto result = internal::Raycast(WorldShapeOf(body), origin, direction, maxDistance);
        if (!result) return std::nullopt;
        hit.distance = result->distance;
        hit.normal = result->normal;
    } else {
        const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
        const btTransform to(btQuaternion::getIdentity(), ToBt(origin + direction * maxDistance));
        btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
        btCollisionWorld::rayTestSingle(from, to, body.rigid.get(), body.collisionShape.get(),
                                        body.rigid->getWorldTransform(), result);
        if (!result.hasHit()) return std::nullopt;
        // The fraction runs from 0 at the origin to 1 at the far end: 0.25 of a 40 unit ray is a
        // distance of 10.
        hit.distance = result.m_closestHitFraction * maxDistance;
        hit.normal = FromBt(result.m_hitNormalWorld).Normalized();
        // Both faces of a mesh are solid: the normal faces where the ray came from.
        if (Vector3::Dot(hit.normal, direction) > 0.0f) hit.normal = -hit.normal;
    }
    hit.point = origin + direction * hit.distance;
    return hit;
}

void PhysicsWorld::Impl::Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                                 bool includeTriggers, bool all, std::vector<RayHit>& hits) const {
    // Cleared before the input checks, so a rejected ray leaves an empty list and not the caller's
    // old hits.
    hits.clear();
    const Vector3 dir = direction.Normalized();
    // The cap also turns an infinite maxDistance into a finite one, which the end point below
    // needs.
    const float length = std::min(maxDistance, MAX_RAY_DISTANCE);
    // Written as a negated comparison so that a NaN length is rejected along with a negative one.
    if (dir == Vector3::Zero() || !Finite(origin) || !(length >= 0.0f)) return;
    RefreshQueryBounds();

    auto visit = [&](const btCollisionObject* object) {
        const uint32_t slot = SlotOf(object);
        const Body* body = bodies.AtSlot(slot);
        if (!body || !Visible(*body, layerMask, includeTriggers)) return;
        // When only the nearest hit is wanted, the list holds at most one entry and its distance
        // shortens the later tests. With `all`, every body is tested over the full length.
        const float reach = all || hits.empty() ? length : hits.front().distance;
        const auto hit = RayTestBody(slot, origin, dir, reach);
        if (!hit) return;
        if (all) {
            hits.push_back(*hit);
        } else if (hits.empty()) {
            hits.push_back(*hit);
        } else if (HitLess(*hit, hits.front())) {
            hits.front() = *hit;
        }
    };
    ProxyVisitor<decltype(visit)> callback(visit);
    const float components[3] = {dir.x, dir.y, dir.z};
    for (int i = 0; i < 3; ++i) {
        // Bullet's tree walk reads these fields from the callback, so they must be filled in
        // before rayTest. A zero component would divide by zero and gets a huge value instead:
        // straight down, (0, -1, 0), gives an inverse of -1 for y and BT_LARGE_FLOAT for x and z.
        callback.m_rayDirectionInverse[i] = components[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / components[i];
        callback.m_signs[i] = callback.m_rayDirectionInverse[i] < 0.0f;
    }
    // Stays at the full length during the walk; closer hits only shorten the exact tests.
    callback.m_lambda_max = length;
    broadphase->rayTest(ToBt(origin), ToBt(origin + dir * length), callback);
    // Static and kinematic triggers are not in Bullet's broadphase: try each.
    if (includeTriggers) {
        for (uint32_t slot : triggerSlots) {
            // Triggers that are in the Bullet world were already offered by the broadphase, and
            // visiting them again would list them twice with `all`.
            if (!bodies[slot].inWorld) visit(bodies[slot].rigid.get());
        }
    }
    if (all) std::sort(hits.begin(), hits.end(), HitLess);
}

// `query` and `bulletQuery` with its transform must describe the same volume: the first decides
// for primitives, the second for meshes.
std::vector<BodyId> PhysicsWorld::Impl::Overlap(const WorldShape& query, btCollisionShape& bulletQuery,
                                                const btTransform& queryTransform, uint32_t layerMask,
                                                bool includeTriggers) const {
    RefreshQueryBounds();
    std::vector<uint32_t> candidates;
    auto visit = [&](const btCollisionObject* object) {
        const uint32_t slot = SlotOf(object);
        const Body* body = bodies.AtSlot(slot);
        if (body && Visible(*body, layerMask, includeTriggers)) candidates.push_back(slot);
    };
    ProxyVisitor<decltype(visit)> callback(visit);
    const internal::Aabb bounds = internal::Bounds(query);
    // Only compares bounds, so the candidates still need the exact tests below.
    broadphase->aabbTest(ToBt(bounds.min), ToBt(bounds.max), callback);
    if (includeTriggers) {
        for (uint32_t slot : triggerSlots) {
            if (!bodies[slot].inWorld) visit(bodies[slot].rigid.get());
        }
    }

    // Slot order makes the result independent of the tree's layout, and unique only drops
    // neighbouring duplicates.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    std::vector<BodyId> result;
    std::optional<btCollisionObject> queryObject;  // only a mesh needs Bullet's own test
    for (uint32_t slot : candidates) {
        const Body& body = bodies[slot];
        bool overlaps;
        if (body.local.kind == ShapeKind::Mesh) {
            // Built at the first mesh and reused for the rest. It only points at the caller's
            // shape, which must live until this returns.
            if (!queryObject) {
                queryObject.emplace();
                queryObject->setCollisionShape(&bulletQuery);
                queryObject->setWorldTransform(queryTransform);
            }
            overlaps = BulletOverlap(&*queryObject, body.rigid.get());
        } else {
            overlaps = internal::Overlap(query, WorldShapeOf(body));
        }
        if (overlaps) result.push_back(IdOf(slot));
    }
    return result;
}

// --- PhysicsWorld: queries ------------------------------------------------------------------------

std::optional<RayHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                uint32_t layerMask, bool includeTriggers) const {
    std::vector<RayHit> hits;
    _impl->Raycast(origin, direction, maxDistance, layerMask, includeTriggers, false, hits);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RayHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 uint32_t layerMask, bool includeTriggers) const {
    std::vector<RayHit> hits;
    _impl->Raycast(origin, direction, maxDistance, layerMask, includeTriggers, true, hits);
    return hits;
}

std::vector<BodyId> PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                             uint32_t layerMask, bool includeTriggers) const {
    if (!Finite(center) || !Finite(halfExtents)) return {};
    // Both the exact box and Bullet's transform are built from this rotation, so it is brought to
    // unit length once for the two.
    rotation = rotation.Normalized();
    // Signs are dropped and flat sides thickened: (-2, 0, 1) becomes (2, 0.0001, 1).
    const Vector3 half = Vector3::Max({std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)},
                                      {internal::MIN_EXTENT, internal::MIN_EXTENT, internal::MIN_EXTENT});
    btBoxShape box(ToBt(half));
    box.setMargin(SmallMargin(half));
    return _impl->Overlap(internal::MakeBox(center, rotation, half), box, btTransform(ToBt(rotation), ToBt(center)),
                          layerMask, includeTriggers);
}

std::vector<BodyId> PhysicsWorld::OverlapSphere(Vector3 center, float radius, uint32_t layerMask,
                                                bool includeTriggers) const {
    if (!Finite(center) || !std::isfinite(radius)) return {};
    // A negative radius counts as its absolute value, and a zero radius becomes a tiny sphere that
    // works as a point test.
    const float r = std::max(std::fabs(radius), internal::MIN_EXTENT);
    btSphereShape sphere(r);
    return _impl->Overlap(internal::MakeSphere(center, r), sphere,
                          btTransform(btQuaternion::getIdentity(), ToBt(center)), layerMask, includeTriggers);
}

}  // namespace engine::physics
