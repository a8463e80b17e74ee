#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

// A world position with its rotation, as the saved records keep them. The rotation starts as the
// identity, so a record read without one places its object upright rather than degenerate.
struct TransformSave {
    engine::Vector3 Position;
    engine::Quaternion Rotation;

    TransformSave() = default;
    // The transform's world position and world rotation.
    explicit TransformSave(const engine::Transform& transform);
    TransformSave(engine::Vector3 position, engine::Quaternion rotation) : Position(position), Rotation(rotation) {}

    bool operator==(const TransformSave&) const = default;

    // Content writes the rotation as Euler degrees.
    static void Describe(engine::TypeBuilder<TransformSave>& t) {
        t.Field("Position", &TransformSave::Position).Field("Rotation", &TransformSave::Rotation);
    }
};

}  // namespace game
