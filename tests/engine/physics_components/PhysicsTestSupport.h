/*
 * Gives the physics tests a runtime with a known step, short ways to make colliders, and a log of
 * the hooks their objects receive. Box and Ball attach a Recorder to what they build, each
 * Recorder appends to the one list g_hooks, and tests compare that list or count entries with
 * CountHooks. Objects loaded from a scene need a Recorder added by hand if their hooks matter.
 */
#pragma once

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsService.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/RuntimeFixture.h"

#include <string>
#include <vector>

namespace physics_test {

// Every trigger and collision hook the recorders saw, as "Self:Hook:Other".
inline std::vector<std::string> g_hooks;

// Writes its entries as text at the moment of the hook, so they can still be read after either
// object has been destroyed.
class Recorder : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerExit(engine::Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const engine::Collision& c) override { Note("CollisionEnter", *c.collider); }
    void OnCollisionExit(const engine::Collision& c) override { Note("CollisionExit", *c.collider); }

private:
    void Note(const char* hook, const engine::Collider& other) {
        g_hooks.push_back(Owner().Name() + ":" + hook + ":" + other.Owner().Name());
    }
};

// Counts whole entries only, so other's name and hook must match exactly.
inline int CountHooks(const std::string& entry) {
    int n = 0;
    for (const std::string& h : g_hooks) n += h == entry;
    return n;
}

// A headless runtime stepping physics once a frame.
class PhysicsTest : public testing_support::RuntimeTest {
protected:
    PhysicsTest() {
        Rt().GetTime().SetFixedDeltaTime(1.0f / 60.0f);
        // The list is global and outlives a test, so each test has to start by emptying it.
        g_hooks.clear();
    }

    engine::physics::PhysicsWorld& World() { return Rt().Service<engine::PhysicsService>()->World(); }

    // The position is the centre and size the full edge lengths: height 1 at y = -0.5 puts the top
    // at 0. With no Rigidbody added, the body is static.
    engine::GameObject& Box(const std::string& name, engine::Vector3 position, engine::Vector3 size = {1, 1, 1},
                            bool trigger = false) {
        engine::GameObject& object = Rt().CreateObject(name);
        object.GetTransform().SetPosition(position);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        object.AddComponent<Recorder>();
        return object;
    }

    engine::GameObject& Ball(const std::string& name, engine::Vector3 position, float radius = 0.5f) {
        engine::GameObject& object = Rt().CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::SphereCollider>().SetRadius(radius);
        object.AddComponent<Recorder>();
        return object;
    }
};

}  // namespace physics_test
