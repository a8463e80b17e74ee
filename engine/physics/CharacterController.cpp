/*
 * Moves an object by raycasts: the horizontal part of the motion is cut short and slid along the
 * first surface met, then one downward ray decides whether the object lands or takes its plain new
 * height. The horizontal step comes first, so ground is sought under the place the object ends up.
 */
#include "engine/physics/CharacterController.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"

namespace engine {

Vector3 CharacterController::Horizontal(Vector3 position, Vector3 motion) const {
    Vector3 flat{motion.x, 0.0f, motion.z};
    const float length = flat.Magnitude();
    if (length <= 0.0f) return Vector3::Zero();
    const Vector3 direction = flat / length;
    // Knee and chest height: low enough to meet a fence, above a step it may climb.
    for (float height : {_stepOffset + _skinWidth, _height * 0.75f}) {
        const Vector3 origin = position + Vector3::Up() * height;
        // The lower ray goes first and the first hit settles the result; the upper one is cast
        // only when the lower finds nothing.
        const auto hit = Physics::Raycast(origin, direction, length + _radius, _collisionMask, false);
        if (!hit) continue;
        Vector3 normal{hit->normal.x, 0.0f, hit->normal.z};
        normal = normal.Normalized();
        // Keep the radius off the surface itself, not along a slanting approach.
        const float facing = -Vector3::Dot(direction, normal);
        // Turns the radius, which is measured square to the surface, into a distance along the
        // ray: with radius 0.3 and facing 0.5 the move stops 0.6 before the hit. The 0.1 limit
        // keeps a grazing approach from dividing by almost zero.
        const float standOff = facing > 0.1f ? _radius / facing : _radius;
        const float allowed = hit->distance - standOff > 0.0f ? hit->distance - standOff : 0.0f;
        const Vector3 blocked = direction * allowed;
        const Vector3 slide = Vector3::ProjectOnPlane(flat - blocked, normal);
        return blocked + slide;
    }
    return flat;
}

void CharacterController::Move(Vector3 motion) {
    Transform& transform = GetTransform();
    Vector3 position = transform.Position() + Horizontal(transform.Position(), motion);
    const float probeFrom = _stepOffset + _skinWidth;
    const float fall = motion.y < 0.0f ? -motion.y : 0.0f;
    // Starting a step above the feet finds ground that must be climbed as well as ground below.
    // With the default values and no fall, the ray starts 0.32 up and ends 0.02 under the feet.
    const auto ground = Physics::Raycast(position + Vector3::Up() * probeFrom, Vector3::Down(),
                                         probeFrom + fall + _skinWidth, _collisionMask, false);
    const float next = position.y + motion.y;
    _isGrounded = motion.y <= 0.0f && ground && next <= ground->point.y + _skinWidth;
    position.y = _isGrounded ? ground->point.y : next;
    transform.SetPosition(position);
}

void CharacterController::Describe(TypeBuilder<CharacterController>& t) {
    t.Field("_radius", &CharacterController::_radius).Min(0)
        .Field("_height", &CharacterController::_height).Min(0)
        .Field("_stepOffset", &CharacterController::_stepOffset).Min(0)
        .Field("_skinWidth", &CharacterController::_skinWidth).Min(0)
        .Field("_collisionMask", &CharacterController::_collisionMask);
}

}  // namespace engine
