#pragma once

#include "engine/runtime/CachedService.h"

namespace engine {

class GameObject;
class PhysicsService;

// A component that moves its object and the children below it as one thing (a rigid body, a
// navigation agent). The colliders in that subtree share one physics group, so they never touch or
// trigger each other: a pet's own sensing sphere does not report the pet.
class PhysicsGroupOwner {
public:
    virtual ~PhysicsGroupOwner() = default;

    // True between ClaimGroup and ReleaseGroup.
    bool HoldsGroup() const { return _holdsGroup; }

protected:
    // Owners call these from Awake and OnDestroy; the colliders below the object are regrouped.
    void ClaimGroup(GameObject& object);
    void ReleaseGroup(GameObject& object);

    CachedService<PhysicsService> _physics;

private:
    bool _holdsGroup = false;
};

// The nearest object at or above this one with a component that holds a group, or null.
GameObject* FindGroupOwner(const GameObject& object);

}  // namespace engine
