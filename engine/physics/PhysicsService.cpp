/*
 * Carries state both ways between the scene's transforms and the physics world. A fixed step has a
 * set order: push changed transforms, retry waiting joints, step the world, write simulated poses
 * back, deliver the events. A body's user value holds its collider's packed handle, which leads
 * from an event back to the collider. The _synced fields on a collider record what the world was
 * last told, so only differences are sent. How a body behaves comes from its Role, worked out from
 * the group owner above the collider.
 */
#include "engine/physics/PhysicsService.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsGroupOwner.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <array>
#include <span>

namespace engine {
namespace {

using physics::BodyId;
using physics::PhysicsEvent;
using physics::PhysicsEventType;

// A handle and not a pointer, so an event that outlives its collider finds nothing instead of a
// dead object.
uint64_t UserOf(const Collider& collider) { return collider.GetHandle().Packed(); }

bool IsTrigger(PhysicsEventType type) {
    return type == PhysicsEventType::TriggerEnter || type == PhysicsEventType::TriggerExit;
}

bool IsEnter(PhysicsEventType type) {
    return type == PhysicsEventType::TriggerEnter || type == PhysicsEventType::CollisionEnter;
}

PhysicsEventType ExitOf(PhysicsEventType type) {
    return IsTrigger(type) ? PhysicsEventType::TriggerExit : PhysicsEventType::CollisionExit;
}

// Calls hook on every live component of an object. Hooks may add or destroy components, so the
// list is read through handles taken first.
template <class Hook>
void ForEachLive(GameObject& object, Hook hook) {
    // An object going away (or switched off) has no live components to tell.
    if (!object.ActiveInHierarchy()) return;
    // On the stack for the usual handful of components: exits come by the thousand in a teardown.
    constexpr size_t INLINE = 16;
    std::array<Handle, INLINE> inlineHandles;
    std::vector<Handle> manyHandles;
    // Fixed before the first hook runs: a component added by a hook is not called in this pass.
    // Sixteen components still fit the inline array, seventeen go to the vector.
    const size_t count = object.Components().size();
    if (count > INLINE) manyHandles.resize(count);
    Handle* handles = count > INLINE ? manyHandles.data() : inlineHandles.data();
    for (size_t i = 0; i < count; ++i) handles[i] = object.Components()[i]->GetHandle();
    for (const Handle handle : std::span(handles, count)) {
        // A live handle still names the component it was taken from.
        auto* component = static_cast<Component*>(FindObject(handle));
        // Checked just before each call, since an earlier hook in this loop may have switched this
        // component off.
        if (component && component->IsActiveAndEnabled()) hook(*component);
    }
}

}  // namespace

PhysicsService::PhysicsService(Runtime&) : _layerNames(Layers::BuiltIn()) {}

PhysicsService::~PhysicsService() = default;

PhysicsService* PhysicsService::Find() {
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->Service<PhysicsService>() : nullptr;
}

// --- Steps -----------------------------------------------------------------------------------------

void PhysicsService::FixedStep(float dt) {
    SyncTransforms();
    // A joint leaves the list once TryConnect returns true; the rest are tried again next step.
    // This follows the sync so that joints connect to bodies at their current poses.
    std::erase_if(_pendingJoints, [&](FixedJoint* joint) { return joint->TryConnect(_world); });
    _world.Step(dt);
    // Before Dispatch, so that hooks find transforms that already match the simulated poses.
    WriteBack();
    Dispatch();
}

void PhysicsService::SyncTransforms() {
    _changes.Take([&](Transform& transform) { PushAll(transform); });
}

void PhysicsService::PushAll(Transform& transform) {
    for (Collider* collider = FirstColliderOn(transform); collider; collider = collider->_nextOnTransform) {
        Push(*collider);
    }
}

// Head of the linked list of colliders on one transform, returned by reference so attach and
// detach can rewrite it. The slot must lie inside the vector; AttachCollider grows it first.
Collider*& PhysicsService::FirstColliderOn(const Transform& transform) {
    return _firstColliderOn[static_cast<size_t>(TransformChangeLog::Slot(transform))];
}

void PhysicsService::Push(Collider& collider) {
    const Transform& transform = collider.GetTransform();
    // A new parent can mean a new group owner, so the role is worked out again.
    if (transform.Parent() != collider._syncedParent) {
        collider._syncedParent = transform.Parent();
        ApplyRole(collider);
    }
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    // SetPose wakes a moving body and marks the solids stale for a static one, so an unchanged
    // pose is not sent.
    if (position != collider._syncedPosition || rotation != collider._syncedRotation) {
        _world.SetPose(collider._body, position, rotation);
        collider._syncedPosition = position;
        collider._syncedRotation = rotation;
    }
    const Vector3 scale = transform.LossyScale();
    if (scale != collider._syncedScale) {
        _world.SetScale(collider._body, scale);
        collider._syncedScale = scale;
    }
    const int layer = collider.Owner().Layer();
    if (layer != collider._syncedLayer) {
        _world.SetLayer(collider._body, layer);
        collider._syncedLayer = layer;
    }
}

void PhysicsService::WriteBack() {
    for (Collider* collider : _colliders) {
        // Only the collider that drives its rigid body writes to the transform. Static bodies have
        // nothing to report, but a kinematic driver stays in, as the world itself moves a
        // character.
        if (!collider->_drivesRigidbody || _world.GetBodyType(collider->_body) == physics::BodyType::Static) continue;
        const Vector3 position = _world.Position(collider->_body);
        const Quaternion rotation = _world.Rotation(collider->_body);
        if (position == collider->_syncedPosition && rotation == collider->_syncedRotation) continue;
        Transform& transform = collider->GetTransform();
        transform.SetPositionAndRotation(position, rotation);
        // What the transform reads back (a parent's rounding) is what the next push compares with.
        collider->_syncedPosition = transform.Position();
        collider->_syncedRotation = transform.Rotation();
    }
}

// --- Bodies ----------------------------------------------------------------------------------------

PhysicsService::Role PhysicsService::RoleOf(const Collider& collider) const {
    // The group comes from the nearest holder at or above the collider; type and values come from
    // a rigid body on that holder, if it has one.
    const GameObject* owner = FindGroupOwner(collider.Owner());
    Role role;
    // With no holder the object's own index is the group, so two colliders on one object still
    // ignore each other.
    role.group = (owner ? owner : &collider.Owner())->GetHandle().index;
    const Rigidbody* rigidbody = owner ? owner->GetComponent<Rigidbody>() : nullptr;
    // A holder without a rigid body gives its group only, and the body stays Static.
    if (!rigidbody || !rigidbody->HoldsGroup()) return role;
    role.values = rigidbody;
    if (!collider.CanBeDynamic()) return role;
    // Of all colliders under a rigid body just one drives it. For a non-kinematic crate with its
    // primary box on the crate and a handle on a child, the box becomes Dynamic and the handle
    // Kinematic, following its transform.
    role.drives = owner == &collider.Owner() && rigidbody->PrimaryCollider() == &collider;
    role.type = role.drives && !rigidbody->IsKinematic() ? physics::BodyType::Dynamic : physics::BodyType::Kinematic;
    role.character = role.drives && rigidbody->IsKinematic() && rigidbody->IsCharacter();
    return role;
}

physics::BodyDef PhysicsService::DefOf(const Collider& collider, const Role& role) const {
    const Transform& transform = collider.GetTransform();
    physics::BodyDef def;
    def.shape = collider.LocalShape();
    def.type = role.type;
    def.position = transform.Position();
    def.rotation = transform.Rotation();
    def.scale = transform.LossyScale();
    def.layer = collider.Owner().Layer();
    def.isTrigger = collider.IsTrigger();
    def.userValue = UserOf(collider);
    def.group = role.group;
    def.character = role.character;
    // Without a rigid body the BodyDef defaults stand, such as mass 1 and angular drag 0.05.
    if (const Rigidbody* values = role.values) {
        def.mass = values->Mass();
        def.useGravity = values->UseGravity();
        def.detectCollisions = values->DetectCollisions();
        def.drag = values->Drag();
        def.angularDrag = values->AngularDrag();
    }
    return def;
}

void PhysicsService::ApplyRole(Collider& collider) {
    const Role role = RoleOf(collider);
    const BodyId body = collider._body;
    _world.SetBodyType(body, role.type);
    _world.SetGroup(body, role.group);
    _world.SetDetectCollisions(body, !role.values || role.values->DetectCollisions());
    _world.SetCharacter(body, role.character);
    // When the rigid body is gone, the old mass and drag stay on the body; it is Static then and
    // does not use them.
    if (const Rigidbody* values = role.values) {
        _world.SetMass(body, values->Mass());
        _world.SetUseGravity(body, values->UseGravity());
        _world.SetDrag(body, values->Drag());
        _world.SetAngularDrag(body, values->AngularDrag());
    }
    collider._drivesRigidbody = role.drives;
}

// Marks the current transform as already sent. The caller must hand the same values to the world,
// or Push would later see no difference and leave the body behind.
void PhysicsService::Record(Collider& collider) {
    const Transform& transform = collider.GetTransform();
    collider._syncedPosition = transform.Position();
    collider._syncedRotation = transform.Rotation();
    collider._syncedScale = transform.LossyScale();
    collider._syncedLayer = collider.Owner().Layer();
    collider._syncedParent = transform.Parent();
}

void PhysicsService::AttachCollider(Collider& collider) {
    // No shape, no body: RebuildShape attaches the collider once it has one.
    if (!collider.HasShape()) return;
    if (_world.IsValid(collider._body)) {
        // It may have moved, or changed hands, while it was off.
        ApplyRole(collider);
        Record(collider);
        _world.SetPose(collider._body, collider._syncedPosition, collider._syncedRotation);
        _world.SetScale(collider._body, collider._syncedScale);
        _world.SetLayer(collider._body, collider._syncedLayer);
        // Last, so the body enters the simulation with its new pose, scale and layer.
        _world.SetEnabled(collider._body, true);
    } else {
        const Role role = RoleOf(collider);
        collider._body = _world.CreateBody(DefOf(collider, role));
        collider._drivesRigidbody = role.drives;
        Record(collider);
    }
    collider._serviceSlot = static_cast<int>(_colliders.size());
    _colliders.push_back(&collider);
    Transform& transform = collider.GetTransform();
    // Watch gives the transform its slot, so it comes before Slot. If the slot is new, a head
    // found there does not belong to this transform and is dropped below.
    const bool newSlot = _changes.Watch(transform);
    const auto slot = static_cast<size_t>(TransformChangeLog::Slot(transform));
    if (slot >= _firstColliderOn.size()) _firstColliderOn.resize(slot + 1, nullptr);
    // Taken after the resize, which may move the vector's storage.
    Collider*& first = FirstColliderOn(transform);
    collider._nextOnTransform = newSlot ? nullptr : first;
    first = &collider;
}

void PhysicsService::DetachCollider(Collider& collider) {
    _world.SetEnabled(collider._body, false);
    const int slot = collider._serviceSlot;
    // Already detached, as when a disabled collider is destroyed.
    if (slot < 0) return;
    // Walks the pointers that lead to each collider, so the head and a middle entry are unhooked
    // the same way. A slot of 0 or more means the collider is in this list.
    Collider** link = &FirstColliderOn(collider.GetTransform());
    while (*link != &collider) link = &(*link)->_nextOnTransform;
    *link = collider._nextOnTransform;
    collider._nextOnTransform = nullptr;
    // After the unhooking, which finds the list through the slot the log holds.
    _changes.Unwatch(collider.GetTransform());
    // The last collider fills the gap: if slot 1 of five leaves, the one from slot 4 moves there
    // and learns its new slot. If the leaving one is last, it is written onto itself and gets -1
    // below.
    _colliders[static_cast<size_t>(slot)] = _colliders.back();
    _colliders[static_cast<size_t>(slot)]->_serviceSlot = slot;
    _colliders.pop_back();
    collider._serviceSlot = -1;
}

void PhysicsService::RemoveCollider(Collider& collider) {
    // First, while the body id is still there to find the pair on the other side's list.
    EndTouches(collider);
    DetachCollider(collider);
    _world.DestroyBody(collider._body);
    collider._body = {};
}

void PhysicsService::RebuildShape(Collider& collider) {
    if (!collider.HasShape()) {
        RemoveCollider(collider);
    } else if (_world.IsValid(collider._body)) {
        _world.SetShape(collider._body, collider.LocalShape());
    } else if (collider.IsActiveAndEnabled()) {
        AttachCollider(collider);
    }
}

void PhysicsService::RefreshBodies(GameObject& root) {
    for (Collider* collider : root.GetComponentsInChildren<Collider>(true)) {
        // Colliders without a body are passed over; they get their role when AttachCollider makes
        // one.
        if (_world.IsValid(collider->_body)) ApplyRole(*collider);
    }
}

void PhysicsService::AddJoint(FixedJoint& joint) {
    if (!joint.TryConnect(_world)) _pendingJoints.push_back(&joint);
}

// The list holds plain pointers, so a joint has to be taken off before it goes away.
void PhysicsService::RemoveJoint(FixedJoint& joint) { std::erase(_pendingJoints, &joint); }

Collider* PhysicsService::ColliderOf(BodyId body) const { return ColliderOfUser(_world.UserValue(body), body); }

Collider* PhysicsService::ColliderOfUser(uint64_t user, BodyId body) const {
    auto* collider = dynamic_cast<Collider*>(FindObject(Handle::FromPacked(user)));
    // The body must match too: a collider that has since got a new body is not the one an old
    // event speaks of.
    return collider && collider->_body == body ? collider : nullptr;
}

// --- Events ----------------------------------------------------------------------------------------

void PhysicsService::Dispatch() {
    // The span looks into the world's own list; the copy lets hooks change the world during the
    // loop.
    const auto events = _world.Events();
    _stepEvents.assign(events.begin(), events.end());
    for (const PhysicsEvent& event : _stepEvents) {
        Collider* a = ColliderOfUser(event.userA, event.a);
        Collider* b = ColliderOfUser(event.userB, event.b);
        if (Track(event, a, b)) DeliverPair(a, b, event);
    }
}

std::vector<Collider::Touch>::iterator PhysicsService::FindTouch(Collider& collider, uint64_t other, bool trigger) {
    return std::find_if(collider._touches.begin(), collider._touches.end(), [&](const Collider::Touch& touch) {
        return touch.other == other && touch.trigger == trigger;
    });
}

bool PhysicsService::Forget(Collider& collider, uint64_t other, bool trigger) {
    const auto found = FindTouch(collider, other, trigger);
    if (found == collider._touches.end()) return false;
    *found = std::move(collider._touches.back());
    collider._touches.pop_back();
    return true;
}

bool PhysicsService::Track(const PhysicsEvent& event, Collider* a, Collider* b) {
    const bool trigger = IsTrigger(event.type);
    if (!IsEnter(event.type)) {
        // Both sides list a pair or neither does; a side that went away took it off the other.
        const bool onA = a && Forget(*a, event.b.Packed(), trigger);
        // A statement of its own: joined to the first call by ||, it would be skipped when that
        // one succeeds, and b would keep the pair.
        const bool onB = b && Forget(*b, event.a.Packed(), trigger);
        return onA || onB;
    }
    // Looking at one side is enough, since a pair is listed on both or on neither.
    if (!a || !b || FindTouch(*a, event.b.Packed(), trigger) != a->_touches.end()) return false;
    a->_touches.push_back({event.b.Packed(), trigger, event});
    b->_touches.push_back({event.a.Packed(), trigger, event});
    return true;
}

void PhysicsService::EndTouches(Collider& collider) {
    const uint64_t body = collider._body.Packed();
    const std::vector<Collider::Touch> touches = std::move(collider._touches);
    // A moved-from vector is valid but not promised to be empty.
    collider._touches.clear();
    struct Ended {
        Ref<Collider> other;
        PhysicsEvent event;
    };
    std::vector<Ended> ended;
    for (const Collider::Touch& touch : touches) {
        const PhysicsEvent& enter = touch.enter;
        Collider* other = enter.a.Packed() == body ? ColliderOfUser(enter.userB, enter.b) : ColliderOfUser(enter.userA, enter.a);
        if (!other) continue;
        Forget(*other, body, touch.trigger);
        // A pair whose other side goes away too (its scene is being torn down) has no one left to tell.
        if (other->Owner().IsBeingDestroyed()) continue;
        ended.push_back({other, enter});
        // The exit repeats the point, normal and velocity stored at the enter; only the type
        // differs.
        ended.back().event.type = ExitOf(enter.type);
    }
    // Told only once every pair is off the lists: the hooks may end more touches.
    const Ref<Collider> self(&collider);
    for (const Ended& end : ended) {
        if (end.event.a.Packed() == body) {
            DeliverPair(self, end.other, end.event);
        } else {
            DeliverPair(end.other, self, end.event);
        }
    }
}

void PhysicsService::DeliverPair(const Ref<Collider>& a, const Ref<Collider>& b, const PhysicsEvent& event) {
    if (a && b) DeliverTo(*a.Get(), *b.Get(), event, true);
    // The first side's hooks may have ended either collider.
    if (a && b) DeliverTo(*b.Get(), *a.Get(), event, false);
}

void PhysicsService::DeliverTo(Collider& self, Collider& other, const PhysicsEvent& event, bool selfIsA) {
    // Going away, maybe with its whole scene: hear nothing more, even before its hooks have run.
    if (self.Owner().IsBeingDestroyed()) return;
    const Ref<Collider> otherRef(&other);
    if (IsTrigger(event.type)) {
        const bool enter = event.type == PhysicsEventType::TriggerEnter;
        ForEachLive(self.Owner(), [&](Component& component) {
            if (Collider* seen = otherRef.Get()) enter ? component.OnTriggerEnter(*seen) : component.OnTriggerExit(*seen);
        });
        return;
    }
    // The event's normal points from b to a. Side b gets it turned round, (0, 1, 0) as (0, -1, 0),
    // so each side sees it pointing towards itself.
    const float sign = selfIsA ? 1.0f : -1.0f;
    Collision collision;
    collision.collider = &other;
    collision.gameObject = &other.Owner();
    collision.rigidbody = other.AttachedRigidbody();
    collision.thisCollider = &self;
    collision.point = event.point;
    collision.normal = event.normal * sign;
    collision.relativeVelocity = event.relativeVelocity * sign;
    const bool enter = event.type == PhysicsEventType::CollisionEnter;
    ForEachLive(self.Owner(), [&](Component& component) {
        if (!otherRef) return;
        enter ? component.OnCollisionEnter(collision) : component.OnCollisionExit(collision);
    });
}

}  // namespace engine
