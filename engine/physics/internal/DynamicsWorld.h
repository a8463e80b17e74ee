#pragma once

#include <btBulletDynamicsCommon.h>

#include <unordered_map>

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

private:
    void NoteAdded(btRigidBody* body);

    std::unordered_map<const btRigidBody*, int> _movingSlots;
};

}  // namespace engine::physics::internal
