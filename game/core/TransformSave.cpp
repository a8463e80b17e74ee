/*
 * Builds a save record from a live transform's position and rotation.
 */
#include "game/core/TransformSave.h"

#include "engine/object/Transform.h"

namespace game {

TransformSave::TransformSave(const engine::Transform& transform)
    : Position(transform.Position()), Rotation(transform.Rotation()) {}

}  // namespace game
