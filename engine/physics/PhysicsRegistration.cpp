/*
 * Registers the collider, body, joint and controller types by name, and the physics service by
 * type, in one call.
 */
#include "engine/physics/PhysicsRegistration.h"

#include "engine/content/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsService.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/RuntimeService.h"

namespace engine {

void RegisterPhysics() {
    // The names are plain strings, so renaming a class does not change the name it is registered
    // under.
    RegisterType<BoxCollider>("BoxCollider");
    RegisterType<CapsuleCollider>("CapsuleCollider");
    RegisterType<CharacterController>("CharacterController");
    RegisterType<Collider>("Collider");
    RegisterType<FixedJoint>("FixedJoint");
    RegisterType<MeshCollider>("MeshCollider");
    RegisterType<Rigidbody>("Rigidbody");
    RegisterType<SphereCollider>("SphereCollider");
    // The type PhysicsService::Find asks the current runtime for.
    RegisterService<PhysicsService>();
}

}  // namespace engine
