// Stepping and the step's events: contacts read from Bullet's manifolds, trigger overlaps found by
// our own grid and exact tests.

#include "engine/physics/internal/PairDiff.h"
#include "engine/physics/internal/WorldImpl.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

using internal::Body;
using internal::ContactPair;
using internal::FromBt;
using internal::ShapeKind;
using internal::TriggerPair;
using internal::WorldShape;

namespace {

struct AnyContact : btCollisionWorld::ContactResultCallback {
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (point.getDistance() <= internal::OVERLAP_TOLERANCE) touching = true;
        return 0;
    }
};

Vector3 Column(const btMatrix3x3& basis, int i) { return FromBt(basis.getColumn(i)); }

PhysicsEvent TriggerEvent(PhysicsEventType type, const TriggerPair& pair) {
    PhysicsEvent e;
    e.type = type;
    e.a = pair.a;
    e.b = pair.b;
    e.userA = pair.userA;
    e.userB = pair.userB;
    return e;
}

PhysicsEvent ContactEvent(PhysicsEventType type, const ContactPair& pair) {
    PhysicsEvent e;
    e.type = type;
    e.a = pair.a;
    e.b = pair.b;
    e.userA = pair.userA;
    e.userB = pair.userB;
    e.point = pair.point;
    e.normal = pair.normal;
    e.relativeVelocity = pair.relativeVelocity;
    return e;
}

// Appends the exits, then the enters, of the change from `before` to `after`.
template <class Pair>
void Report(const std::vector<Pair>& before, const std::vector<Pair>& after, PhysicsEventType exitType,
            PhysicsEventType enterType, PhysicsEvent (*make)(PhysicsEventType, const Pair&),
            std::vector<PhysicsEvent>& events, std::vector<PhysicsEvent>& enters) {
    enters.clear();
    internal::DiffPairs(
        before, after, internal::PairLess<Pair>, [&](const Pair& p) { events.push_back(make(exitType, p)); },
        [&](const Pair& p) { enters.push_back(make(enterType, p)); });
    events.insert(events.end(), enters.begin(), enters.end());
}

}  // namespace

void PhysicsWorld::Impl::Step(float dt) {
    events.clear();
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    FlushDirtyLayers();
    UpdateDampingStep(dt);
    MoveCharacters(dt);
    for (auto [id, body] : bodies) {
        if (body.inWorld && body.type == BodyType::Dynamic) {
            body.preStepVelocity = FromBt(body.rigid->getLinearVelocity());
        }
    }
    // One step of exactly dt: the caller runs the fixed-step clock.
    if (world->StepMovesAnything()) {
        world->stepSimulation(dt, 0, dt);
    } else {
        world->StepKinematicBodies(dt);
    }
    queryBoundsStale = true;
    CollectTriggers();
    CollectContacts();
}

// The layer matrix changed: every contact pair on an affected layer is found again under it.
void PhysicsWorld::Impl::FlushDirtyLayers() {
    if (dirtyLayers == 0) return;
    for (auto [id, body] : bodies) {
        if (body.inWorld && (LayerBit(body.layer) & dirtyLayers)) RefreshPairs(body);
    }
    dirtyLayers = 0;
}

void PhysicsWorld::Impl::UpdateDampingStep(float dt) {
    if (std::fabs(dt - dampingStep) <= 1e-7f) return;
    dampingStep = dt;
    for (auto [id, body] : bodies) ApplyDamping(body);
}

WorldShape PhysicsWorld::Impl::WorldShapeOf(const Body& body) const {
    const btTransform& t = body.rigid->getWorldTransform();
    const Vector3 center = FromBt(t.getOrigin());
    const internal::LocalShape& local = body.local;
    WorldShape s;
    s.kind = local.kind;
    switch (local.kind) {
        case ShapeKind::Sphere:
            s.center = center;
            s.radius = local.radius;
            break;
        case ShapeKind::Capsule:
            s.center = center;
            s.axes[0] = Column(t.getBasis(), local.axis);
            s.radius = local.radius;
            s.halfLength = local.halfLength;
            break;
        case ShapeKind::Box:
        case ShapeKind::Mesh:
            for (int i = 0; i < 3; ++i) s.axes[i] = Column(t.getBasis(), i);
            s.center = local.kind == ShapeKind::Box ? center : FromBt(t * internal::ToBt(local.boundsCenter));
            s.halfExtents = local.halfExtents;
            break;
    }
    return s;
}

bool PhysicsWorld::Impl::BulletOverlap(btCollisionObject* a, btCollisionObject* b) const {
    AnyContact result;
    world->contactPairTest(a, b, result);
    return result.touching;
}

// Triggers against every body on a layer some trigger wants: a uniform grid over their bounds,
// then the exact test of the two shapes. Ghost objects would do the same through Bullet's pair
// cache and narrowphase, at many times the cost once every body moves every step.
void PhysicsWorld::Impl::CollectTriggers() {
    uint32_t reach = 0;
    uint32_t triggerLayers = 0;
    for (uint32_t slot : triggerSlots) {
        const Body& body = bodies[slot];
        if (!TakesPart(body)) continue;
        reach |= layerMatrix[body.layer];
        triggerLayers |= LayerBit(body.layer);
    }
    nextTriggerPairs.clear();
    if (reach != 0) FindTriggerPairs(reach, (reach & triggerLayers) != 0);
    Report(triggerPairs, nextTriggerPairs, PhysicsEventType::TriggerExit, PhysicsEventType::TriggerEnter,
           &TriggerEvent, events, enterScratch);
    std::swap(triggerPairs, nextTriggerPairs);
}

void PhysicsWorld::Impl::FindTriggerPairs(uint32_t reach, bool triggersMeet) {
    // What the pass reads of each body, packed together: the bodies themselves are large and scattered.
    parts.clear();
    partBounds.clear();
    internal::AxisChooser chooser;
    const auto join = [&](uint32_t slot) {
        const Body& body = bodies[slot];
        internal::TriggerPart part;
        part.shape = WorldShapeOf(body);
        part.id = IdOf(slot);
        part.user = body.user;
        part.layerBit = LayerBit(body.layer);
        part.layerMask = layerMatrix[body.layer];
        part.group = body.group;
        part.trigger = body.trigger;
        parts.push_back(part);
        partBounds.push_back(internal::Bounds(part.shape));
        chooser.Add(partBounds.back());
    };
    for (uint32_t slot : triggerSlots) {
        if (TakesPart(bodies[slot])) join(slot);
    }
    const uint32_t triggerCount = static_cast<uint32_t>(parts.size());
    for (auto [id, body] : bodies) {
        if (!body.trigger && (LayerBit(body.layer) & reach) && TakesPart(body)) join(bodies.SlotOf(id));
    }

    int u, v;
    chooser.Widest(u, v);
    // Cells as wide as a typical trigger (the median, so one big zone does not coarsen the grid for
    // all the small ones): each trigger then looks at about four of them.
    widths.clear();
    for (uint32_t i = 0; i < triggerCount; ++i) {
        const Vector3 size = partBounds[i].max - partBounds[i].min;
        widths.push_back(std::max(internal::Component(size, u), internal::Component(size, v)));
    }
    std::nth_element(widths.begin(), widths.begin() + widths.size() / 2, widths.end());
    gridItems.clear();
    gridBoxes.clear();
    for (uint32_t i = triggersMeet ? 0 : triggerCount; i < parts.size(); ++i) {
        gridItems.push_back(i);
        gridBoxes.push_back(partBounds[i]);
    }
    grid.Build(gridBoxes, gridItems, widths[widths.size() / 2], u, v);

    // Triggers in slot order, each one's pairs sorted among themselves: the whole list comes out
    // in id order with no sort of its own.
    for (uint32_t i = 0; i < triggerCount; ++i) {
        const internal::TriggerPart& t = parts[i];
        const size_t first = nextTriggerPairs.size();
        grid.Query(partBounds[i], [&](uint32_t j) {
            const internal::TriggerPart& o = parts[j];
            // Two triggers pair once, found from the lower slot; nothing pairs with itself.
            if (j <= i) return;
            if (!(t.layerMask & o.layerBit)) return;
            if (t.group != 0 && t.group == o.group) return;
            const bool overlap = t.shape.kind == ShapeKind::Mesh || o.shape.kind == ShapeKind::Mesh
                                     ? BulletOverlap(bodies.Find(t.id)->rigid.get(), bodies.Find(o.id)->rigid.get())
                                     : internal::Overlap(t.shape, o.shape);
            if (overlap) nextTriggerPairs.push_back({t.id, o.id, t.user, o.user});
        });
        if (nextTriggerPairs.size() - first > 1) {
            std::sort(nextTriggerPairs.begin() + first, nextTriggerPairs.end(), internal::PairLess<TriggerPair>);
        }
    }
}

// Touching pairs from Bullet's contact manifolds, ordered by id.
void PhysicsWorld::Impl::CollectContacts() {
    nextContactPairs.clear();
    const int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
        int deepest = -1;
        float deepestDistance = internal::CONTACT_REPORT_DISTANCE;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const float d = manifold->getContactPoint(p).getDistance();
            if (d <= deepestDistance) {
                deepest = p;
                deepestDistance = d;
            }
        }
        if (deepest < 0) continue;
        const uint32_t slot0 = SlotOf(manifold->getBody0());
        const uint32_t slot1 = SlotOf(manifold->getBody1());
        if (!bodies.AtSlot(slot0) || !bodies.AtSlot(slot1)) continue;
        const btManifoldPoint& point = manifold->getContactPoint(deepest);

        const auto velocity = [&](uint32_t slot) {
            const Body& body = bodies[slot];
            return body.type == BodyType::Dynamic ? body.preStepVelocity : FromBt(body.rigid->getLinearVelocity());
        };
        ContactPair pair;
        pair.a = IdOf(slot0);
        pair.b = IdOf(slot1);
        pair.userA = bodies[slot0].user;
        pair.userB = bodies[slot1].user;
        // Halfway between the two surfaces, which overlap a little at impact.
        pair.point = FromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
        pair.normal = FromBt(point.m_normalWorldOnB);  // from body 1 towards body 0
        pair.relativeVelocity = velocity(slot0) - velocity(slot1);
        if (pair.b < pair.a) {
            std::swap(pair.a, pair.b);
            std::swap(pair.userA, pair.userB);
            pair.normal = -pair.normal;
            pair.relativeVelocity = -pair.relativeVelocity;
        }
        nextContactPairs.push_back(pair);
    }
    std::sort(nextContactPairs.begin(), nextContactPairs.end(), internal::PairLess<ContactPair>);
    const auto same = [](const ContactPair& l, const ContactPair& r) { return l.a == r.a && l.b == r.b; };
    nextContactPairs.erase(std::unique(nextContactPairs.begin(), nextContactPairs.end(), same), nextContactPairs.end());

    Report(contactPairs, nextContactPairs, PhysicsEventType::CollisionExit, PhysicsEventType::CollisionEnter,
           &ContactEvent, events, enterScratch);
    std::swap(contactPairs, nextContactPairs);
}

}  // namespace engine::physics
