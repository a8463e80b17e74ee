// Kinematic characters: moved by their owner (a navigation agent), then made to fall and pushed
// out of the static geometry before the step, so an animal stands on the floor and never inside a
// box. Boxes, the usual floor and obstacle, are solved exactly here; other shapes ask Bullet.

#include "engine/physics/internal/WorldImpl.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

using internal::Body;
using internal::FromBt;
using internal::ShapeKind;
using internal::ToBt;

namespace {

// Passes over the blockers: a character wedged between two boxes needs a second look at the first.
constexpr int MAX_PASSES = 4;
// A push this close to straight up means the character is standing on what pushed it.
constexpr float GROUND_COSINE = 0.7f;

// About the size of an animal's reach in a step: the floor and big walls go to the grid's own list.
constexpr float SOLID_CELL = 2.0f;

internal::Aabb BoundsOf(const btCollisionObject& object) {
    btVector3 lo;
    btVector3 hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    return {FromBt(lo), FromBt(hi)};
}

// The deepest point Bullet finds between the character and one solid, as the push that ends it.
struct DeepestPoint : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* character = nullptr;
    float depth = 0.0f;
    Vector3 push;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const float distance = point.getDistance();
        if (distance >= -depth) return 0;
        depth = -distance;
        // The normal points from the second object to the first.
        const float toCharacter = a->getCollisionObject() == character ? 1.0f : -1.0f;
        push = FromBt(point.m_normalWorldOnB) * (toCharacter * depth);
        return 0;
    }
};

float SmallestHalfSize(const internal::LocalShape& local) {
    if (local.kind == ShapeKind::Box) return std::min({local.halfExtents.x, local.halfExtents.y, local.halfExtents.z});
    return local.radius;
}

}  // namespace

void PhysicsWorld::Impl::RefreshSolids() {
    if (!solidsStale) return;
    solidBoxes.clear();
    solidSlots.clear();
    internal::AxisChooser chooser;
    for (auto [id, body] : bodies) {
        if (body.type != BodyType::Static) continue;
        solidBoxes.push_back(BoundsOf(*body.rigid));
        solidSlots.push_back(bodies.SlotOf(id));
        chooser.Add(solidBoxes.back());
    }
    int u = 0;
    int v = 2;
    chooser.Widest(u, v);
    solidGrid.Build(solidBoxes, solidSlots, SOLID_CELL, u, v);
    solidsStale = false;
}

void PhysicsWorld::Impl::MoveCharacters(float dt) {
    for (auto [id, body] : bodies) {
        if (body.character && body.inWorld && body.type == BodyType::Kinematic && !body.trigger) MoveCharacter(body, dt);
    }
}

void PhysicsWorld::Impl::MoveCharacter(Body& body, float dt) {
    Vector3 position = body.position;
    const float pull = gravity.Magnitude();
    if (body.useGravity && pull > 0.0f) {
        body.fallSpeed += pull * dt;
        position += gravity * (std::min(body.fallSpeed * dt, SmallestHalfSize(body.local)) / pull);
    }
    if (Depenetrate(body, position)) body.fallSpeed = 0.0f;
}

bool PhysicsWorld::Impl::Depenetrate(Body& body, Vector3& position) {
    PlaceCharacter(body, position);
    RefreshSolids();
    blockers.clear();
    solidGrid.Query(BoundsOf(*body.rigid), [&](uint32_t slot) {
        if (Blocks(body, bodies[slot])) blockers.push_back(slot);
    });

    const float pull = gravity.Magnitude();
    const Vector3 up = pull > 0.0f ? gravity * (-1.0f / pull) : Vector3::Up();
    bool held = false;
    for (int pass = 0; pass < MAX_PASSES; ++pass) {
        bool moved = false;
        for (const uint32_t slot : blockers) {
            const std::optional<Vector3> push = PushOut(body, bodies[slot]);
            if (!push) continue;
            position += *push;
            PlaceCharacter(body, position);
            moved = true;
            held = held || Vector3::Dot(*push, up) > GROUND_COSINE * push->Magnitude();
        }
        if (!moved) break;
    }
    return held;
}

// Solid static geometry the character's layer and group meet; other characters and anything
// simulated are not in its way (Bullet pushes dynamic bodies aside itself).
bool PhysicsWorld::Impl::Blocks(const Body& character, const Body& solid) const {
    if (solid.trigger || !solid.inWorld || !solid.detect || !character.detect) return false;
    if (character.group != 0 && character.group == solid.group) return false;
    return (layerMatrix[character.layer] & LayerBit(solid.layer)) != 0;
}

std::optional<Vector3> PhysicsWorld::Impl::PushOut(Body& character, const Body& solid) const {
    if (solid.local.kind == ShapeKind::Box && character.local.kind != ShapeKind::Box) {
        return internal::PushOutOfBox(WorldShapeOf(character), WorldShapeOf(solid));
    }
    DeepestPoint deepest;
    deepest.character = character.rigid.get();
    world->contactPairTest(character.rigid.get(), solid.rigid.get(), deepest);
    if (deepest.depth <= 0.0f) return std::nullopt;
    return deepest.push;
}

void PhysicsWorld::Impl::PlaceCharacter(Body& body, Vector3 position) {
    body.position = position;
    body.rigid->setWorldTransform(BulletTransform(body, position, body.rotation));
}

}  // namespace engine::physics
