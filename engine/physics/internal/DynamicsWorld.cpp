/*
 * Tracks where each moving body sits in Bullet's list, and tells whether a step would move
 * anything. Both add overloads let Bullet append the body first and then record its slot, which
 * removal uses to fill the gap with the last body. The slot map must match the list after each add
 * and remove.
 */
#include "engine/physics/internal/DynamicsWorld.h"

namespace engine::physics::internal {

namespace {

// Farther than Bullet's contact breaking threshold, which widens every body's bounds for its pairs.
constexpr btScalar REACH_MARGIN = 0.1f;

}  // namespace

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
    // Bullet does not list static bodies here, so the slot is recorded only if this body is really
    // the last entry.
    if (last >= 0 && m_nonStaticRigidBodies[last] == body) _movingSlots[body] = last;
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
    const auto found = _movingSlots.find(body);
    if (found != _movingSlots.end()) {
        const int slot = found->second;
        _movingSlots.erase(found);
        const int last = m_nonStaticRigidBodies.size() - 1;
        // Removing B from [A, B, C] gives [A, C], and C's slot becomes 1.
        if (slot != last) {
            btRigidBody* moved = m_nonStaticRigidBodies[last];
            m_nonStaticRigidBodies[slot] = moved;
            _movingSlots[moved] = slot;
        }
        m_nonStaticRigidBodies.pop_back();
    }
    // Calls the collision world directly, because the dynamics world's own removal would do the
    // linear search again.
    btCollisionWorld::removeCollisionObject(body);
}

bool DynamicsWorld::StepMovesAnything() {
    _sleepers.clear();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        const btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (body.isKinematicObject()) continue;
        if (body.isActive()) return true;
        Bounds bounds;
        body.getCollisionShape()->getAabb(body.getWorldTransform(), bounds.min, bounds.max);
        _sleepers.push_back(bounds);
    }
    if (_sleepers.empty()) return false;
    // A second pass, since a kinematic body may stand in the list before the sleeper it reaches.
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        const btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (body.isKinematicObject() && body.hasContactResponse() && ReachesASleeper(body)) return true;
    }
    return false;
}

bool DynamicsWorld::ReachesASleeper(const btRigidBody& kinematic) const {
    btVector3 min;
    btVector3 max;
    kinematic.getCollisionShape()->getAabb(kinematic.getWorldTransform(), min, max);
    const btVector3 margin(REACH_MARGIN, REACH_MARGIN, REACH_MARGIN);
    min -= margin;
    max += margin;
    for (const Bounds& sleeper : _sleepers) {
        if (TestAabbAgainstAabb2(min, max, sleeper.min, sleeper.max)) return true;
    }
    return false;
}

}  // namespace engine::physics::internal
