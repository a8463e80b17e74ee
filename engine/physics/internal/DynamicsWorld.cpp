#include "engine/physics/internal/DynamicsWorld.h"

namespace engine::physics::internal {

void DynamicsWorld::addRigidBody(btRigidBody* body) {
    btDiscreteDynamicsWorld::addRigidBody(body);
    NoteAdded(body);
}

void DynamicsWorld::addRigidBody(btRigidBody* body, int group, int mask) {
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    NoteAdded(body);
}

void DynamicsWorld::NoteAdded(btRigidBody* body) {
    const int last = m_nonStaticRigidBodies.size() - 1;
    if (last >= 0 && m_nonStaticRigidBodies[last] == body) _movingSlots[body] = last;
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
    const auto found = _movingSlots.find(body);
    if (found != _movingSlots.end()) {
        const int slot = found->second;
        _movingSlots.erase(found);
        const int last = m_nonStaticRigidBodies.size() - 1;
        if (slot != last) {
            btRigidBody* moved = m_nonStaticRigidBodies[last];
            m_nonStaticRigidBodies[slot] = moved;
            _movingSlots[moved] = slot;
        }
        m_nonStaticRigidBodies.pop_back();
    }
    btCollisionWorld::removeCollisionObject(body);
}

}  // namespace engine::physics::internal
