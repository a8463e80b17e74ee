#pragma once

#include <btBulletDynamicsCommon.h>

#include <unordered_map>
#include <vector>

namespace engine::physics::internal {

// Bullet's dynamics world with bodies removed in constant time. Bullet finds a removed body in
// its list of moving bodies by a linear search, so tearing down a scene of N moving bodies would
// cost N squared; here each body's place in that list is kept beside it.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void addRigidBody(btRigidBody* body) override;
    void addRigidBody(btRigidBody* body, int group, int mask) override;
    void removeRigidBody(btRigidBody* body) override;

    // Whether a step would move anything: a dynamic body is awake, or a kinematic body reaches a
    // sleeping one (Bullet wakes what a kinematic body touches). Only dynamic bodies are simulated,
    // so a world of walking characters and sleeping items steps to nothing.
    bool StepMovesAnything();
    // The part of a step that still matters when it moves nothing: how each kinematic body was
    // moved becomes its velocity, and its pose the start of its next move.
    void StepKinematicBodies(btScalar dt) { saveKinematicState(dt); }

private:
    void NoteAdded(btRigidBody* body);
    bool ReachesASleeper(const btRigidBody& kinematic) const;

    std::unordered_map<const btRigidBody*, int> _movingSlots;
    struct Bounds {
        btVector3 min;
        btVector3 max;
    };
    std::vector<Bounds> _sleepers;  // scratch of StepMovesAnything
};

}  // namespace engine::physics::internal
