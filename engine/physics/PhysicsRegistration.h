#pragma once

namespace engine {

// Colliders, bodies and joints, and the physics service.
void RegisterPhysics();

}  // namespace engine
