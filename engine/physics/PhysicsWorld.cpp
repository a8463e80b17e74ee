/*
 * Keeps bodies and joints under ids and runs them in a Bullet world. Each body has a record of its
 * type, pose, scale and switches, and a btRigidBody set up from that record; setters change the
 * record and then bring Bullet in line. SyncBullet decides whether a body is in the Bullet world
 * at all, and its joints are built and dropped as it enters and leaves. For an id that names
 * nothing, setters do nothing and getters return a default. Dynamic poses are read from Bullet,
 * those of other bodies from the record.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/internal/DynamicsWorld.h"
#include "engine/physics/internal/WorldImpl.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

namespace engine::physics {

using internal::Body;
using internal::FromBt;
using internal::MIN_EXTENT;
using internal::Joint;
using internal::ShapeKind;
using internal::ToBt;

namespace {

// The most a box's margin may be; thin boxes get less in BuildShape.
constexpr float DEFAULT_BOX_MARGIN = 0.04f;
// Below these speeds (m/s, rad/s) for a while a body falls asleep; Bullet's own defaults freeze a
// slowly rolling ball.
constexpr float SLEEP_LINEAR = 0.1f;
constexpr float SLEEP_ANGULAR = 0.1f;

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float MaxComponent(Vector3 v) { return std::max({v.x, v.y, v.z}); }
bool Finite(float v) { return std::isfinite(v); }
bool Finite(Vector3 v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }

// Index 0 is x and 1 is y; any other index reads z.
float Component(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// Bullet damps by (1 - d)^dt per step; we want 1 / (1 + drag * dt) per step, as the drag reads.
float BulletDamping(float drag, float dt) {
    // Also keeps a zero dt out of the division below.
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    // Solves (1 - d)^dt = 1 / (1 + drag * dt) for d. With drag 1 and dt 0.02, 1.02^-50 is about
    // 0.372, so d is about 0.628; over one step 0.372^0.02 gives 0.980, which is 1 / 1.02.
    return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

void Warn(const std::string& message) { platform::Log::Warning("physics: " + message); }

// Checks a definition where it enters the world: values out of range are mended and reported.
BodyDef Sanitized(const BodyDef& in) {
    BodyDef def = in;
    if (def.layer < 0 || def.layer >= LAYER_COUNT) {
        Warn("layer " + std::to_string(def.layer) + " out of 0..31, using 0");
        def.layer = 0;
    }
    // Ahead of everything that depends on the type: Create then builds the body as Static from the
    // start.
    if (std::holds_alternative<MeshShape>(def.shape) && def.type != BodyType::Static) {
        Warn("a triangle mesh can only be static");
        def.type = BodyType::Static;
    }
    // Written as a negated test so that NaN, which fails every comparison, is caught along with
    // zero and negatives.
    if (!(def.mass > 0.0f) || !Finite(def.mass)) {
        Warn("mass must be positive, using 1");
        def.mass = 1.0f;
    }
    // The two are reset together: a bad position also costs the body its scale.
    if (!Finite(def.position) || !Finite(def.scale)) {
        Warn("pose or scale not finite, using the origin and unit scale");
        def.position = Vector3::Zero();
        def.scale = Vector3::One();
    }
    def.rotation = def.rotation.Normalized();
    def.drag = std::max(def.drag, 0.0f);
    def.angularDrag = std::max(def.angularDrag, 0.0f);
    def.friction = std::max(def.friction, 0.0f);
    def.restitution = std::clamp(def.restitution, 0.0f, 1.0f);
    return def;
}

}  // namespace

// --- Impl: construction ---------------------------------------------------------------------------

PhysicsWorld::Impl::Impl(const WorldDef& def) : gravity(def.gravity) {
    filter.world = this;
    // Built from the bottom up, since each later part, and the world above all, keeps plain
    // pointers to earlier ones. The destructor frees them in the opposite order.
    config = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    // Leaves the search for new pairs to the broadphase's own collide pass instead of doing it at
    // each change of a proxy.
    broadphase->m_deferedcollide = true;
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<internal::DynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
    world->setGravity(ToBt(gravity));
    // Bullet asks the filter before it keeps an overlapping pair, so ShouldCollide has its say
    // before contacts are worked out.
    world->getPairCache()->setOverlapFilterCallback(&filter);
    // Resting and static bodies keep their bounds; we update a static body's when it is moved.
    world->setForceUpdateAllAabbs(false);
    // At the start each layer collides with all 32, its own included.
    layerMatrix.fill(ALL_LAYERS);
}

PhysicsWorld::Impl::~Impl() {
    // Everything leaves the Bullet world before it is freed: joints first, then bodies.
    for (auto [id, joint] : joints) DropJoint(joint);
    for (auto [id, body] : bodies) {
        if (body.inWorld) world->removeRigidBody(body.rigid.get());
        body.inWorld = false;
        // The rigid body goes before its shape, and the shape before the mesh data it reads.
        body.rigid.reset();
        body.collisionShape.reset();
        body.meshInterface.reset();
    }
    world.reset();
    solver.reset();
    broadphase.reset();
    dispatcher.reset();
    config.reset();
}

bool PhysicsWorld::Impl::ContactFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                                                btBroadphaseProxy* proxy1) const {
    const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    return world->ShouldCollide(SlotOf(a), SlotOf(b));
}

// Contacts need a dynamic body on one side; triggers, bodies that detect nothing, one group and
// layers the matrix keeps apart never touch.
bool PhysicsWorld::Impl::ShouldCollide(uint32_t slotA, uint32_t slotB) const {
    const Body* bodyA = bodies.AtSlot(slotA);
    const Body* bodyB = bodies.AtSlot(slotB);
    if (!bodyA || !bodyB) return false;
    const Body& a = *bodyA;
    const Body& b = *bodyB;
    if (a.trigger || b.trigger || !a.detect || !b.detect) return false;
    // Two kinematic bodies, or a kinematic and a static one, make no contact.
    if (a.type != BodyType::Dynamic && b.type != BodyType::Dynamic) return false;
    // Group 0 means no group, so two bodies that both have 0 are not kept apart by it.
    if (a.group != 0 && a.group == b.group) return false;
    // One row is enough, because SetLayerCollision changes both. The layers are valid indices:
    // Sanitized and SetLayer let through only 0 to 31.
    return (layerMatrix[a.layer] & LayerBit(b.layer)) != 0;
}

// --- Impl: bodies ---------------------------------------------------------------------------------

Body* PhysicsWorld::Impl::Find(BodyId id) { return bodies.FindChecked(id); }

const Body* PhysicsWorld::Impl::Find(BodyId id) const { return bodies.FindChecked(id); }

BodyId PhysicsWorld::Impl::Create(const BodyDef& input) {
    const BodyDef def = Sanitized(input);
    // The slot indexes the record inside this Impl, while the id is what callers hold and is
    // checked on each lookup.
    const BodyId id = bodies.Emplace();
    const uint32_t slot = bodies.SlotOf(id);
    Body& body = bodies[slot];
    body.shape = def.shape;
    body.type = def.type;
    body.position = def.position;
    body.rotation = def.rotation;
    body.scale = def.scale;
    body.layer = def.layer;
    body.trigger = def.isTrigger;
    body.enabled = def.enabled;
    body.detect = def.detectCollisions;
    body.useGravity = def.useGravity;
    body.character = def.character;
    body.user = def.userValue;
    body.group = def.group;
    body.mass = def.mass;
    body.drag = def.drag;
    body.angularDrag = def.angularDrag;

    BuildShape(body);
    // Mass 0 is a placeholder until ConfigureRigid sets the real one. With no motion state,
    // Bullet's world transform is the only copy of the pose on its side.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, body.collisionShape.get());
    info.m_friction = def.friction;
    info.m_restitution = def.restitution;
    body.rigid = std::make_unique<btRigidBody>(info);
    // Lets code that is handed only a Bullet object find the record again.
    body.rigid->setUserIndex(static_cast<int>(slot));
    // Needs the offset that BuildShape has just put into body.local.
    const btTransform transform = BulletTransform(body, body.position, body.rotation);
    body.rigid->setWorldTransform(transform);
    body.rigid->setInterpolationWorldTransform(transform);
    // Before SyncBullet, because Bullet looks at the static flag when a body is added.
    ConfigureRigid(body);
    if (body.type == BodyType::Dynamic) {
        body.rigid->setLinearVelocity(ToBt(def.linearVelocity));
        body.rigid->setAngularVelocity(ToBt(def.angularVelocity));
    }
    if (body.trigger) AddTriggerSlot(slot);
    SyncBullet(body);
    // Only raised here, so a change that is already waiting is not lost.
    solidsStale = solidsStale || body.type == BodyType::Static;
    return id;
}

void PhysicsWorld::Impl::Destroy(BodyId id) {
    // Expects an id that names a body; DestroyBody checks it first.
    Body& body = *bodies.Find(id);
    // A copy, because DestroyJoint erases from body.joints while this loop runs.
    const std::vector<uint32_t> held = body.joints;
    for (uint32_t joint : held) DestroyJoint(joints.IdAt(joint));
    RemoveFromBullet(body);
    solidsStale = solidsStale || body.type == BodyType::Static;
    if (body.trigger) {
        // Triggers keep their order; find-and-erase only moves what follows.
        const auto at = std::find(triggerSlots.begin(), triggerSlots.end(), bodies.SlotOf(id));
        if (at != triggerSlots.end()) triggerSlots.erase(at);
    }
    bodies.Erase(id);
}

// Builds the Bullet shape from the definition at the body's scale, replacing the old one.
void PhysicsWorld::Impl::BuildShape(Body& body) {
    // Sizes take the scale without its sign, centres take it with the sign: -2 on x doubles a
    // box's width and puts its centre on the other side.
    const Vector3 s = Abs(body.scale);
    internal::LocalShape local;
    std::unique_ptr<btCollisionShape> shape;
    std::vector<float> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;

    std::visit(
        [&](const auto& def) {
            using T = std::decay_t<decltype(def)>;
            if constexpr (std::is_same_v<T, BoxShape>) {
                Vector3 half = Vector3::Scale(Abs(def.size), s) * 0.5f;
                // A size or scale of zero is raised to the smallest extent, so the box does not
                // collapse.
                half = Vector3::Max(half, {MIN_EXTENT, MIN_EXTENT, MIN_EXTENT});
                local.kind = ShapeKind::Box;
                local.offset = Vector3::Scale(def.center, body.scale);
                local.halfExtents = half;
                auto box = std::make_unique<btBoxShape>(ToBt(half));
                // Bullet rounds a box's edges by its margin; keep that small against thin boxes.
                const float smallest = std::min({half.x, half.y, half.z});
                // A half extent of 0.05 gives a margin of 0.0125; from 0.16 upwards the full 0.04
                // is used.
                box->setMargin(std::min(DEFAULT_BOX_MARGIN, 0.25f * smallest));
                shape = std::move(box);
            } else if constexpr (std::is_same_v<T, SphereShape>) {
                local.kind = ShapeKind::Sphere;
                local.offset = Vector3::Scale(def.center, body.scale);
                // One factor for all directions keeps it a sphere: radius 0.5 at scale (1, 3, 2)
                // becomes 1.5.
                local.radius = std::max(std::fabs(def.radius) * MaxComponent(s), MIN_EXTENT);
                shape = std::make_unique<btSphereShape>(local.radius);
            } else if constexpr (std::is_same_v<T, CapsuleShape>) {
                const int axis = static_cast<int>(def.axis);
                // The two axes across the capsule. For Y, index 1, they are 2 and 0, so z and x.
                const float across = std::max(Component(s, (axis + 1) % 3), Component(s, (axis + 2) % 3));
                local.kind = ShapeKind::Capsule;
                local.axis = axis;
                local.offset = Vector3::Scale(def.center, body.scale);
                local.radius = std::max(std::fabs(def.radius) * across, MIN_EXTENT);
                const float height = std::fabs(def.height) * Component(s, axis);
                // Bullet takes the length between the cap centres, not end to end. Height 2 with
                // radius 0.5 leaves 1; height 0.8 would give -0.2, is held at 0 and leaves a
                // sphere.
                const float cylinder = std::max(height - 2.0f * local.radius, 0.0f);
                local.halfLength = 0.5f * cylinder;
                if (axis == 0) {
                    shape = std::make_unique<btCapsuleShapeX>(local.radius, cylinder);
                } else if (axis == 2) {
                    shape = std::make_unique<btCapsuleShapeZ>(local.radius, cylinder);
                } else {
                    shape = std::make_unique<btCapsuleShape>(local.radius, cylinder);
                }
            } else {
                local.kind = ShapeKind::Mesh;
                const size_t vertexCount = def.vertices.size();
                Vector3 lo{1e30f, 1e30f, 1e30f};
                Vector3 hi{-1e30f, -1e30f, -1e30f};
                for (const Vector3& v : def.vertices) {
                    // The scale goes into the vertices themselves, so a mesh has to be built again
                    // whenever its scale changes.
                    const Vector3 p = Vector3::Scale(v, body.scale);
                    vertices.insert(vertices.end(), {p.x, p.y, p.z});
                    lo = Vector3::Min(lo, p);
                    hi = Vector3::Max(hi, p);
                }
                // A tail that is no full triangle counts as dropped: of 7 indices the loop reads
                // two triangles and leaves the seventh.
                bool dropped = def.indices.size() % 3 != 0;
                for (size_t i = 0; i + 2 < def.indices.size(); i += 3) {
                    const uint32_t a = def.indices[i], b = def.indices[i + 1], c = def.indices[i + 2];
                    if (a >= vertexCount || b >= vertexCount || c >= vertexCount) {
                        dropped = true;
                        continue;
                    }
                    indices.insert(indices.end(), {int(a), int(b), int(c)});
                }
                if (dropped) Warn("mesh has triangles with bad indices; they are left out");
                const int triangles = static_cast<int>(indices.size() / 3);
                // Nothing to build a tree from, also for a mesh with no indices at all. The return
                // leaves only the visitor; the empty shape is still stored below.
                if (triangles == 0) {
                    shape = std::make_unique<btEmptyShape>();
                    return;
                }
                local.boundsCenter = (lo + hi) * 0.5f;
                local.halfExtents = (hi - lo) * 0.5f;
                // Takes the addresses of the two vectors' data, so they must be complete here:
                // another insert could move it.
                meshInterface = std::make_unique<btTriangleIndexVertexArray>(
                    triangles, indices.data(), int(3 * sizeof(int)), int(vertexCount), vertices.data(),
                    int(3 * sizeof(float)));
                shape = std::make_unique<btBvhTriangleMeshShape>(meshInterface.get(), true);
            }
        },
        body.shape);

    body.local = local;
    // Switched over before the old shape is freed below. On the first build there is no rigid body
    // yet, and Create passes the shape in itself.
    if (body.rigid) body.rigid->setCollisionShape(shape.get());
    // The old shape goes before the mesh data it may point at; moved vectors keep their storage.
    body.collisionShape = std::move(shape);
    body.meshInterface = std::move(meshInterface);
    body.meshVertices = std::move(vertices);
    body.meshIndices = std::move(indices);
}

// Sets Bullet's flags, mass and the rest from our record. The body must be out of the Bullet world
// when its type changes.
void PhysicsWorld::Impl::ConfigureRigid(Body& body) {
    btRigidBody& rigid = *body.rigid;
    const bool dynamic = body.type == BodyType::Dynamic;
    if (dynamic) {
        btVector3 inertia(0, 0, 0);
        body.collisionShape->calculateLocalInertia(body.mass, inertia);
        rigid.setMassProps(body.mass, inertia);
    } else {
        // Bullet reads mass 0 as immovable. The velocities are cleared so that a body that was
        // dynamic does not carry its old speed along.
        rigid.setMassProps(0.0f, btVector3(0, 0, 0));
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
    }
    // Clears the three flags managed here and keeps the rest; otherwise a body turned from
    // Kinematic to Dynamic would still carry the old mark.
    int flags = rigid.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (body.type == BodyType::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (body.type == BodyType::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (body.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rigid.setCollisionFlags(flags);
    rigid.updateInertiaTensor();
    // We keep gravity per body ourselves, so the world's never overrides the use-gravity switch.
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // After the mass is set, since Bullet stores gravity as a force made from the current mass.
    ApplyGravity(body);
    ApplyDamping(body);
    rigid.setSleepingThresholds(SLEEP_LINEAR, SLEEP_ANGULAR);

    // Fast thrown items would tunnel through thin walls without a swept test.
    float smallest = 0.0f;
    if (dynamic) {
        switch (body.local.kind) {
            case ShapeKind::Box:
                smallest = std::min({body.local.halfExtents.x, body.local.halfExtents.y, body.local.halfExtents.z});
                break;
            case ShapeKind::Sphere:
            case ShapeKind::Capsule: smallest = body.local.radius; break;
            case ShapeKind::Mesh: break;
        }
    }
    // The swept test starts once a body moves further than this in a step. A ball of radius 0.1
    // gets 0.1 and sweeps a sphere of 0.09; 0, as for bodies that are not dynamic, switches the
    // test off.
    rigid.setCcdMotionThreshold(smallest);
    rigid.setCcdSweptSphereRadius(0.9f * smallest);

    if (body.type == BodyType::Kinematic) {
        // Stays awake even while it stands still, so a later move is never missed through sleep.
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else if (dynamic) {
        // Forced, because a plain state change does not undo the DISABLE_DEACTIVATION left from a
        // time as Kinematic.
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.activate(true);
    }
}

void PhysicsWorld::Impl::ApplyGravity(Body& body) {
    const bool pulled = body.type == BodyType::Dynamic && body.useGravity;
    body.rigid->setGravity(pulled ? ToBt(gravity) : btVector3(0, 0, 0));
}

void PhysicsWorld::Impl::ApplyDamping(Body& body) {
    // The factors fit one step length only, so they have to be worked out again when dampingStep
    // changes.
    body.rigid->setDamping(BulletDamping(body.drag, dampingStep), BulletDamping(body.angularDrag, dampingStep));
}

btTransform PhysicsWorld::Impl::BulletTransform(const Body& body, Vector3 position, Quaternion rotation) const {
    // Bullet places the shape's centre, callers place the object's origin. At (10, 0, 0) with
    // offset (0, 1, 0) and a quarter turn about z, the offset turns to (-1, 0, 0) and Bullet gets
    // (9, 0, 0).
    return btTransform(ToBt(rotation), ToBt(position + rotation * body.local.offset));
}

Vector3 PhysicsWorld::Impl::PositionOf(const Body& body) const {
    if (body.type != BodyType::Dynamic) return body.position;
    const btTransform& t = body.rigid->getWorldTransform();
    // The way back from BulletTransform: (9, 0, 0) minus the turned offset (-1, 0, 0) is (10, 0,
    // 0) again.
    return FromBt(t.getOrigin()) - RotationOf(body) * body.local.offset;
}

Quaternion PhysicsWorld::Impl::RotationOf(const Body& body) const {
    if (body.type != BodyType::Dynamic) return body.rotation;
    return FromBt(body.rigid->getWorldTransform().getRotation()).Normalized();
}

void PhysicsWorld::Impl::AddTriggerSlot(uint32_t slot) {
    // Keeps the slots sorted: adding 7 to 2, 5, 9 gives 2, 5, 7, 9.
    triggerSlots.insert(std::lower_bound(triggerSlots.begin(), triggerSlots.end(), slot), slot);
}

bool PhysicsWorld::Impl::NeedsBullet(const Body& body) const {
    if (!body.enabled) return false;
    // A trigger makes no contacts, so a still or kinematic one can stay out. A dynamic trigger has
    // to be simulated, and a joint needs its body in the world.
    return !body.trigger || body.type == BodyType::Dynamic || !body.joints.empty();
}

void PhysicsWorld::Impl::SyncBullet(Body& body) {
    if (!NeedsBullet(body)) {
        RemoveFromBullet(body);
        return;
    }
    // Already in, so nothing to do. This makes the call cheap after any change that might affect
    // NeedsBullet.
    if (body.inWorld) return;
    btRigidBody* rigid = body.rigid.get();
    // Bullet's own filter bits stay wide open: ContactFilter and our queries decide.
    world->addRigidBody(rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // Bullet works out a kinematic body's velocity from this stored pose. Making the two equal
    // keeps a body that comes back elsewhere from getting a sudden speed.
    rigid->setInterpolationWorldTransform(rigid->getWorldTransform());
    if (body.type == BodyType::Dynamic) rigid->activate(true);
    body.inWorld = true;
    queryBoundsStale = true;
    ++addedSinceTreeBuilt;
    // After inWorld is set, because BuildJoint turns down a body that is not in yet.
    AttachJoints(body);
}

void PhysicsWorld::Impl::RemoveFromBullet(Body& body) {
    if (!body.inWorld) return;
    // First, so no constraint is left on a body outside the world. The joint records stay, and
    // AttachJoints builds from them when the body returns.
    DetachJoints(body);
    world->removeRigidBody(body.rigid.get());
    body.inWorld = false;
}

// Drops the body's contact pairs and finds them again under the current rules; a body resting on
// something it may no longer touch must wake up to fall.
void PhysicsWorld::Impl::RefreshPairs(Body& body) {
    if (!body.inWorld) return;
    world->refreshBroadphaseProxy(body.rigid.get());
    if (body.type == BodyType::Dynamic) body.rigid->activate(true);
}

// --- Impl: joints ---------------------------------------------------------------------------------

Joint* PhysicsWorld::Impl::Find(JointId id) { return joints.FindChecked(id); }

void PhysicsWorld::Impl::AttachJoints(Body& body) {
    for (uint32_t slot : body.joints) BuildJoint(joints[slot]);
}

void PhysicsWorld::Impl::DetachJoints(Body& body) {
    for (uint32_t slot : body.joints) DropJoint(joints[slot]);
}

// Puts the joint into Bullet once both its bodies are there.
void PhysicsWorld::Impl::BuildJoint(Joint& joint) {
    // CreateFixedJoint can get here twice: SyncBullet may have built the joint through
    // AttachJoints before the direct call.
    if (joint.constraint) return;
    Body* a = bodies.Find(joint.a);
    Body* b = bodies.Find(joint.b);
    if (!a || !a->inWorld) return;
    // A null b means the world and needs no body. A b that is named but not in Bullet makes the
    // joint wait until that body is added.
    if (!joint.b.IsNull() && (!b || !b->inWorld)) return;

    // Bullet's frames sit at the shapes' centres; the anchors are given from the owners' origins.
    const btTransform frameA(btQuaternion::getIdentity(),
                             ToBt(Vector3::Scale(joint.anchor, a->scale) - a->local.offset));
    // Bullet's shared immovable body, which stands for the world, so without b the connected
    // anchor is used as a world position.
    btRigidBody* rigidB = &btTypedConstraint::getFixedBody();
    btTransform frameB(ToBt(joint.relativeRotation), ToBt(joint.connectedAnchor));
    if (b) {
        rigidB = b->rigid.get();
        frameB.setOrigin(ToBt(Vector3::Scale(joint.connectedAnchor, b->scale) - b->local.offset));
    }
    joint.constraint = std::make_unique<btFixedConstraint>(*a->rigid, *rigidB, frameA, frameB);
    // Bullet's second argument switches contacts between the two bodies off, hence the negation.
    world->addConstraint(joint.constraint.get(), !joint.collideConnected);
    if (b && !joint.collideConnected) {
        // A contact the two had before the weld would linger in its manifold: start the pair over.
        RefreshPairs(*a);
    }
    for (Body* body : {a, b}) {
        if (body && body->type == BodyType::Dynamic) body->rigid->activate(true);
    }
}

void PhysicsWorld::Impl::DropJoint(Joint& joint) {
    if (!joint.constraint) return;
    world->removeConstraint(joint.constraint.get());
    joint.constraint.reset();
}

void PhysicsWorld::Impl::DestroyJoint(JointId id) {
    // Expects an id that names a joint. The public DestroyJoint checks it, and Destroy takes its
    // ids from the body's own list.
    Joint& joint = *joints.Find(id);
    DropJoint(joint);
    for (BodyId bodyId : {joint.a, joint.b}) {
        if (Body* body = bodies.Find(bodyId)) {
            std::erase(body->joints, joints.SlotOf(id));
            // A trigger that was in Bullet only for this joint leaves it here.
            SyncBullet(*body);
        }
    }
    // Last, since the loop still reads the joint's bodies and slot.
    joints.Erase(id);
}

// --- PhysicsWorld: bodies -------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(const WorldDef& def) : _impl(std::make_unique<Impl>(def)) {}

PhysicsWorld::~PhysicsWorld() = default;

BodyId PhysicsWorld::CreateBody(const BodyDef& def) { return _impl->Create(def); }

void PhysicsWorld::DestroyBody(BodyId id) {
    if (_impl->Find(id)) _impl->Destroy(id);
}

bool PhysicsWorld::IsValid(BodyId id) const { return _impl->bodies.Contains(id); }

size_t PhysicsWorld::BodyCount() const { return _impl->bodies.Size(); }

void PhysicsWorld::SetPose(BodyId id, Vector3 position, Quaternion rotation) {
    Body* body = _impl->Find(id);
    if (!body || !Finite(position)) return;
    rotation = rotation.Normalized();
    body->position = position;
    body->rotation = rotation;
    btRigidBody& rigid = *body->rigid;
    const btTransform t = _impl->BulletTransform(*body, position, rotation);
    rigid.setWorldTransform(t);
    // Setting both poses makes this a jump: no speed comes from the distance covered, unlike in
    // MovePose.
    rigid.setInterpolationWorldTransform(t);
    if (!body->inWorld) return;
    if (body->type == BodyType::Static) {
        // The step does not refresh the bounds of static bodies, so it is done by hand here.
        _impl->world->updateSingleAabb(&rigid);
        _impl->solidsStale = true;
    } else {
        rigid.activate(true);
        _impl->queryBoundsStale = true;
    }
}

void PhysicsWorld::MovePose(BodyId id, Vector3 position, Quaternion rotation) {
    Body* body = _impl->Find(id);
    if (!body || !Finite(position)) return;
    if (body->type != BodyType::Kinematic) {
        // Only kinematic bodies move towards a target; the others are placed there at once.
        SetPose(id, position, rotation);
        return;
    }
    rotation = rotation.Normalized();
    body->position = position;
    body->rotation = rotation;
    // Only the target: Bullet works out the velocity from where the body was at the last step.
    body->rigid->setWorldTransform(_impl->BulletTransform(*body, position, rotation));
    _impl->queryBoundsStale = true;
}

Vector3 PhysicsWorld::Position(BodyId id) const {
    const Body* body = _impl->Find(id);
    return body ? _impl->PositionOf(*body) : Vector3::Zero();
}

Quaternion PhysicsWorld::Rotation(BodyId id) const {
    const Body* body = _impl->Find(id);
    return body ? _impl->RotationOf(*body) : Quaternion::Identity();
}

void PhysicsWorld::SetScale(BodyId id, Vector3 scale) {
    Body* body = _impl->Find(id);
    if (!body || !Finite(scale)) return;
    // Read before the rebuild: a dynamic body's origin is found from its Bullet pose and the old
    // offset, which BuildShape replaces.
    const Vector3 position = _impl->PositionOf(*body);
    const Quaternion rotation = _impl->RotationOf(*body);
    _impl->Rebuild(*body, [&] {
        body->scale = scale;
        _impl->BuildShape(*body);
        // Keeps the object's origin where it was while the shape's centre shifts. An offset of (0,
        // 1, 0) at scale 1 becomes (0, 2, 0) at scale 2.
        const btTransform t = _impl->BulletTransform(*body, position, rotation);
        body->rigid->setWorldTransform(t);
        body->rigid->setInterpolationWorldTransform(t);
    });
}

Vector3 PhysicsWorld::Scale(BodyId id) const {
    const Body* body = _impl->Find(id);
    return body ? body->scale : Vector3::One();
}

void PhysicsWorld::SetShape(BodyId id, const Shape& shape) {
    Body* body = _impl->Find(id);
    if (!body) return;
    // The body keeps its old shape and type here, whereas a new body with a mesh is made static.
    if (std::holds_alternative<MeshShape>(shape) && body->type != BodyType::Static) {
        Warn("a triangle mesh can only be static; shape not changed");
        return;
    }
    const Vector3 position = _impl->PositionOf(*body);
    const Quaternion rotation = _impl->RotationOf(*body);
    _impl->Rebuild(*body, [&] {
        body->shape = shape;
        _impl->BuildShape(*body);
        const btTransform t = _impl->BulletTransform(*body, position, rotation);
        body->rigid->setWorldTransform(t);
        body->rigid->setInterpolationWorldTransform(t);
    });
}

Shape PhysicsWorld::GetShape(BodyId id) const {
    const Body* body = _impl->Find(id);
    return body ? body->shape : Shape{};
}

void PhysicsWorld::SetBodyType(BodyId id, BodyType type) {
    Body* body = _impl->Find(id);
    if (!body || body->type == type) return;
    // A mesh with no usable triangles still counts as one, since BuildShape sets the kind before
    // it looks at them.
    if (body->local.kind == ShapeKind::Mesh && type != BodyType::Static) {
        Warn("a triangle mesh can only be static; type not changed");
        return;
    }
    const Vector3 position = _impl->PositionOf(*body);
    const Quaternion rotation = _impl->RotationOf(*body);
    _impl->Rebuild(*body, [&] {
        body->type = type;
        // A simulated body's record still holds an older pose. Once the type is no longer Dynamic,
        // PositionOf reads the record, so the current pose is copied in.
        body->position = position;
        body->rotation = rotation;
    });
}

BodyType PhysicsWorld::GetBodyType(BodyId id) const {
    const Body* body = _impl->Find(id);
    return body ? body->type : BodyType::Static;
}

void PhysicsWorld::SetLayer(BodyId id, int layer) {
    Body* body = _impl->Find(id);
    if (!body || body->layer == layer) return;
    if (layer < 0 || layer >= LAYER_COUNT) {
        Warn("layer " + std::to_string(layer) + " out of 0..31; not changed");
        return;
    }
    body->layer = layer;
    // Pairs made under the old layer would otherwise stay.
    _impl->RefreshPairs(*body);
}

int PhysicsWorld::Layer(BodyId id) const {
    const Body* body = _impl->Find(id);
    return body ? body->layer : 0;
}

void PhysicsWorld::SetTrigger(BodyId id, bool isTrigger) {
    Body* body = _impl->Find(id);
    if (!body || body->trigger == isTrigger) return;
    // The flag feeds both the collision flags and NeedsBullet, so refreshing the pairs would not
    // be enough.
    _impl->Rebuild(*body, [&] { body->trigger = isTrigger; });
    if (isTrigger) {
        _impl->AddTriggerSlot(_impl->bodies.SlotOf(id));
    } else {
        std::erase(_impl->triggerSlots, _impl->bodies.SlotOf(id));
    }
}

bool PhysicsWorld::IsTrigger(BodyId id) const {
    const Body* body = _impl->Find(id);
    return body && body->trigger;
}

void PhysicsWorld::SetEnabled(BodyId id, bool enabled) {
    Body* body = _impl->Find(id);
    if (!body || body->enabled == enabled) return;
    body->enabled = enabled;
    // Takes the body in or out of Bullet, and its joints with it.
    _impl->SyncBullet(*body);
}

bool PhysicsWorld::IsEnabled(BodyId id) const {
    const Body* body = _impl->Find(id);
    return body && body->enabled;
}

void PhysicsWorld::SetUserValue(BodyId id, uint64_t value) {
    if (Body* body = _impl->Find(id)) body->user = value;
}

uint64_t PhysicsWorld::UserValue(BodyId id) const {
    const Body* body = _impl->Find(id);
    return body ? body->user : 0;
}

void PhysicsWorld::SetGroup(BodyId id, uint32_t group) {
    Body* body = _impl->Find(id);
    if (!body || body->group == group) return;
    body->group = group;
    _impl->RefreshPairs(*body);
}

uint32_t PhysicsWorld::Group(BodyId id) const {
    const Body* body = _impl->Find(id);
    return body ? body->group : 0;
}

void PhysicsWorld::SetDetectCollisions(BodyId id, bool detect) {
    Body* body = _impl->Find(id);
    if (!body || body->detect == detect) return;
    body->detect = detect;
    _impl->RefreshPairs(*body);
}

bool PhysicsWorld::DetectCollisions(BodyId id) const {
    const Body* body = _impl->Find(id);
    return body && body->detect;
}

void PhysicsWorld::SetCharacter(BodyId id, bool character) {
    Body* body = _impl->Find(id);
    if (!body || body->character == character) return;
    body->character = character;
    // No fall speed is carried over from an earlier time as a character.
    body->fallSpeed = 0.0f;
}

bool PhysicsWorld::IsCharacter(BodyId id) const {
    const Body* body = _impl->Find(id);
    return body && body->character;
}

// --- PhysicsWorld: rigid bodies -------------------------------------------------------------------

void PhysicsWorld::SetMass(BodyId id, float kg) {
    Body* body = _impl->Find(id);
    if (!body) return;
    if (!(kg > 0.0f) || !Finite(kg)) {
        Warn("mass must be positive; not changed");
        return;
    }
    // Stored whatever the type, so ConfigureRigid finds it if the body turns dynamic later.
    body->mass = kg;
    if (body->type != BodyType::Dynamic) return;
    btVector3 inertia(0, 0, 0);
    body->collisionShape->calculateLocalInertia(kg, inertia);
    body->rigid->setMassProps(kg, inertia);
    body->rigid->updateInertiaTensor();
    // Bullet's stored gravity force was made with the old mass, so it is set anew.
    _impl->ApplyGravity(*body);
}

float PhysicsWorld::Mass(BodyId id) const {
    const Body* body = _impl->Find(id);
    return body ? body->mass : 0.0f;
}

void PhysicsWorld::SetUseGravity(BodyId id, bool use) {
    Body* body = _impl->Find(id);
    if (!body) return;
    body->useGravity = use;
    _impl->ApplyGravity(*body);
    // A sleeping body is not moved by the step and would hang in place after gravity is switched
    // on.
    if (body->type == BodyType::Dynamic && body->inWorld) body->rigid->activate(true);
}

bool PhysicsWorld::UseGravity(BodyId id) const {
    const Body* body = _impl->Find(id);
    return body && body->useGravity;
}

void PhysicsWorld::SetDrag(BodyId id, float perSecond) {
    Body* body = _impl->Find(id);
    if (!body) return;
    body->drag = std::max(perSecond, 0.0f);
    _impl->ApplyDamping(*body);
}

float PhysicsWorld::Drag(BodyId id) const {
    const Body* body = _impl->Find(id);
    return body ? body->drag : 0.0f;
}

void PhysicsWorld::SetAngularDrag(BodyId id, float perSecond) {
    Body* body = _impl->Find(id);
    if (!body) return;
    body->angularDrag = std::max(perSecond, 0.0f);
    _impl->ApplyDamping(*body);
}

float PhysicsWorld::AngularDrag(BodyId id) const {
    const Body* body = _impl->Find(id);
    return body ? body->angularDrag : 0.0f;
}

void PhysicsWorld::SetLinearVelocity(BodyId id, Vector3 metresPerSecond) {
    Body* body = _impl->Find(id);
    if (!body || body->type != BodyType::Dynamic || !Finite(metresPerSecond)) return;
    body->rigid->setLinearVelocity(ToBt(metresPerSecond));
    body->rigid->activate(true);
}

Vector3 PhysicsWorld::LinearVelocity(BodyId id) const {
    const Body* body = _impl->Find(id);
    // Kinematic bodies are let through, as Bullet gives them a velocity from their last move.
    if (!body || body->type == BodyType::Static) return Vector3::Zero();
    return FromBt(body->rigid->getLinearVelocity());
}

void PhysicsWorld::SetAngularVelocity(BodyId id, Vector3 radiansPerSecond) {
    Body* body = _impl->Find(id);
    if (!body || body->type != BodyType::Dynamic || !Finite(radiansPerSecond)) return;
    body->rigid->setAngularVelocity(ToBt(radiansPerSecond));
    body->rigid->activate(true);
}

Vector3 PhysicsWorld::AngularVelocity(BodyId id) const {
    const Body* body = _impl->Find(id);
    if (!body || body->type == BodyType::Static) return Vector3::Zero();
    return FromBt(body->rigid->getAngularVelocity());
}

void PhysicsWorld::AddForce(BodyId id, Vector3 force, ForceMode mode) {
    Body* body = _impl->Find(id);
    // A force on a disabled body is dropped, not saved for its return.
    if (!body || body->type != BodyType::Dynamic || !body->inWorld || !Finite(force)) return;
    btRigidBody& rigid = *body->rigid;
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force: rigid.applyCentralForce(f); break;
        // Multiplying by the mass cancels Bullet's division by it: 2 m/s^2 on 5 kg is applied as
        // 10 N.
        case ForceMode::Acceleration: rigid.applyCentralForce(f * body->mass); break;
        case ForceMode::Impulse: rigid.applyCentralImpulse(f); break;
        case ForceMode::VelocityChange: rigid.setLinearVelocity(rigid.getLinearVelocity() + f); break;
    }
    rigid.activate(true);
}

void PhysicsWorld::AddTorque(BodyId id, Vector3 torque, ForceMode mode) {
    Body* body = _impl->Find(id);
    if (!body || body->type != BodyType::Dynamic || !body->inWorld || !Finite(torque)) return;
    btRigidBody& rigid = *body->rigid;
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force: rigid.applyTorque(t); break;
        case ForceMode::Acceleration: {
            // An angular acceleration whatever the inertia: scale it by the world inertia tensor.
            const btMatrix3x3& basis = rigid.getWorldTransform().getBasis();
            // The local inertia is one number per body axis, so the vector is turned into body
            // axes, multiplied there and turned back. Unrotated, with inertia (1, 2, 4), an
            // acceleration of (0, 3, 0) needs the torque (0, 6, 0).
            const btVector3 local = basis.transpose() * t;
            rigid.applyTorque(basis * (local * rigid.getLocalInertia()));
            break;
        }
        case ForceMode::Impulse: rigid.applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange: rigid.setAngularVelocity(rigid.getAngularVelocity() + t); break;
    }
    rigid.activate(true);
}

bool PhysicsWorld::IsSleeping(BodyId id) const {
    const Body* body = _impl->Find(id);
    // A body that is still on its way to sleep counts as awake.
    return body && body->type == BodyType::Dynamic && body->rigid->getActivationState() == ISLAND_SLEEPING;
}

// --- PhysicsWorld: joints -------------------------------------------------------------------------

JointId PhysicsWorld::CreateFixedJoint(const FixedJointDef& def) {
    Body* a = _impl->Find(def.bodyA);
    Body* b = def.bodyB.IsNull() ? nullptr : _impl->Find(def.bodyB);
    // A null bodyB stands for the world, but an id that no longer names a body gives no joint, and
    // neither does joining a body to itself.
    if (!a || (!def.bodyB.IsNull() && !b) || def.bodyA == def.bodyB) return {};

    const Vector3 posA = _impl->PositionOf(*a);
    const Quaternion rotA = _impl->RotationOf(*a);
    const JointId id = _impl->joints.Emplace();
    const uint32_t slot = _impl->joints.SlotOf(id);
    Joint& joint = _impl->joints[slot];
    joint.a = def.bodyA;
    joint.b = def.bodyB;
    joint.anchor = def.anchor;
    joint.connectedAnchor = def.connectedAnchor;
    joint.collideConnected = def.collideConnected;
    if (b) {
        const Vector3 posB = _impl->PositionOf(*b);
        const Quaternion inverseB = Quaternion::Inverse(_impl->RotationOf(*b));
        // The rotation of a as seen from b, so BuildJoint can line up the frames without turning
        // either body.
        joint.relativeRotation = (inverseB * rotA).Normalized();
        if (def.autoConnectedAnchor) {
            const Vector3 world = posA + rotA * Vector3::Scale(def.anchor, a->scale);
            // From world into b's frame, then divided by b's scale, because BuildJoint multiplies
            // by it again: 4 along x from an unrotated b of scale 2 is stored as 2. An axis of
            // scale 0 gets 0 instead of a division by zero.
            const Vector3 local = inverseB * (world - posB);
            const Vector3 s = b->scale;
            joint.connectedAnchor = {s.x != 0 ? local.x / s.x : 0, s.y != 0 ? local.y / s.y : 0,
                                     s.z != 0 ? local.z / s.z : 0};
        }
    } else {
        joint.relativeRotation = rotA;
        if (def.autoConnectedAnchor) joint.connectedAnchor = posA + rotA * Vector3::Scale(def.anchor, a->scale);
    }
    // Listed before SyncBullet runs, since NeedsBullet and AttachJoints look at this list.
    a->joints.push_back(slot);
    if (b) b->joints.push_back(slot);
    // A trigger held by a joint has to be in Bullet for the joint to hold it.
    _impl->SyncBullet(*a);
    if (b) _impl->SyncBullet(*b);
    // If both bodies were in Bullet already, the two calls above did nothing and the joint is
    // built here. If one is disabled, it waits for that body.
    _impl->BuildJoint(joint);
    return id;
}

void PhysicsWorld::DestroyJoint(JointId id) {
    if (_impl->Find(id)) _impl->DestroyJoint(id);
}

bool PhysicsWorld::IsValid(JointId id) const { return _impl->joints.Contains(id); }

// --- PhysicsWorld: world --------------------------------------------------------------------------

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a >= LAYER_COUNT || b < 0 || b >= LAYER_COUNT) {
        Warn("layer collision for a layer out of 0..31 ignored");
        return;
    }
    auto& m = _impl->layerMatrix;
    const bool was = (m[a] & LayerBit(b)) != 0;
    if (was == collide) return;
    // Both rows change together, so the matrix stays symmetric and the order of two bodies does
    // not matter.
    if (collide) {
        m[a] |= LayerBit(b);
        m[b] |= LayerBit(a);
    } else {
        m[a] &= ~LayerBit(b);
        m[b] &= ~LayerBit(a);
    }
    // Existing contact pairs are sorted out once, before the next step.
    _impl->dirtyLayers |= LayerBit(a) | LayerBit(b);
}

bool PhysicsWorld::LayerCollision(int a, int b) const {
    if (a < 0 || a >= LAYER_COUNT || b < 0 || b >= LAYER_COUNT) return false;
    return (_impl->layerMatrix[a] & LayerBit(b)) != 0;
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    if (!Finite(gravity)) return;
    _impl->gravity = gravity;
    // The bodies do not take this over, because each has world gravity switched off; the loop
    // below sets theirs.
    _impl->world->setGravity(ToBt(gravity));
    for (auto [id, body] : _impl->bodies) {
        if (body.type != BodyType::Dynamic) continue;
        _impl->ApplyGravity(body);
        if (body.inWorld) body.rigid->activate(true);
    }
}

Vector3 PhysicsWorld::Gravity() const { return _impl->gravity; }

void PhysicsWorld::Step(float dt) { _impl->Step(dt); }

// A view of the world's own list, not a copy: a caller that changes the world while reading should
// copy it first, as PhysicsService does.
std::span<const PhysicsEvent> PhysicsWorld::Events() const { return _impl->events; }

}  // namespace engine::physics
