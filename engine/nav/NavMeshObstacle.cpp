/*
 * Keeps one carved shape in the navigation world in step with a component's settings and pose.
 * While the component is active a setter carves again at once; while it is not, the stored value
 * waits for OnEnable. Carving means taking the old obstacle out, adding a new one and remembering
 * the pose, which Follow later compares with the object's own.
 */
#include "engine/nav/NavMeshObstacle.h"

#include "engine/nav/NavigationService.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float TURN_DEGREES = 1.0f;  // a smaller turn keeps the old carving

}  // namespace

NavigationWorld* NavMeshObstacle::World() const {
    NavigationService* service = _navigation.Get();
    return service ? &service->World() : nullptr;
}

void NavMeshObstacle::SetShape(NavObstacleShape shape) {
    _shape = shape;
    Changed();
}

void NavMeshObstacle::SetCenter(Vector3 center) {
    _center = center;
    Changed();
}

void NavMeshObstacle::SetSize(Vector3 size) {
    _size = size;
    Changed();
}

void NavMeshObstacle::SetRadius(float radius) {
    _radius = radius;
    Changed();
}

void NavMeshObstacle::SetHeight(float height) {
    _height = height;
    Changed();
}

void NavMeshObstacle::Changed() {
    if (IsActiveAndEnabled()) Recreate();
}

NavObstacleDef NavMeshObstacle::Def() const {
    const Transform& transform = GetTransform();
    const Vector3 lossy = transform.LossyScale();
    const Vector3 scale{std::fabs(lossy.x), std::fabs(lossy.y), std::fabs(lossy.z)};
    NavObstacleDef def;
    def.shape = _shape;
    def.center = transform.TransformPoint(_center);
    // A size of 2 under a scale of 3 gives a half extent of 3; a mirrored axis counts by its
    // absolute value.
    const Vector3 half = Vector3::Scale(_size, scale) * 0.5f;
    def.halfExtents = {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    def.yRotation = transform.EulerAngles().y;
    // A cylinder stays round, so the wider horizontal scale wins: radius 0.5 under x 2 and z 3
    // gives 1.5.
    def.radius = _radius * std::max(scale.x, scale.z);
    def.height = _height * scale.y;
    return def;
}

void NavMeshObstacle::Recreate() {
    NavigationWorld* world = World();
    if (!world) return;
    world->RemoveObstacle(_id);
    _id = world->AddObstacle(Def());
    _carvedPosition = GetTransform().Position();
    _carvedRotation = GetTransform().Rotation();
}

void NavMeshObstacle::Follow() {
    const Transform& transform = GetTransform();
    // Measured from the last carving, so small steps add up: with a threshold of 0.1, two moves of
    // 0.06 the same way carve on the second.
    const bool moved = (transform.Position() - _carvedPosition).SqrMagnitude() > _moveThreshold * _moveThreshold;
    if (moved || Quaternion::Angle(transform.Rotation(), _carvedRotation) > TURN_DEGREES) Recreate();
}

void NavMeshObstacle::OnEnable() {
    NavigationService* service = _navigation.Get();
    if (!service) return;
    Recreate();
    service->AddObstacle(*this);
}

void NavMeshObstacle::OnDisable() {
    if (NavigationService* service = _navigation.Get()) {
        service->World().RemoveObstacle(_id);
        service->RemoveObstacle(*this);
    }
    // Cleared so that the next OnEnable does not ask the world to remove an obstacle already gone.
    _id = {};
}

BW_REGISTER_TYPE(NavMeshObstacle)

}  // namespace engine
