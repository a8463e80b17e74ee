#pragma once

#include "engine/object/Object.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace engine {

class Collider;
class GameObject;
class Transform;
struct Collision;

// A behaviour attached to a scene object. The runtime calls the hooks below, only while the
// component is enabled and its object active (wake once the object is first active, whatever
// the enabled flag; destroy once, for a component that woke).
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& Owner() const { return *_owner; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an active object, and not being destroyed.
    bool IsActiveAndEnabled() const { return _live; }

    template <class T>
    T* GetComponent() const;

    // Runs a routine until its first wait, then on later frames until it ends. The routine ends
    // with this component, and when its object is deactivated.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnApplicationPause(bool) {}

private:
    friend class GameObject;
    friend class Runtime;
    friend class RoutineScheduler;

    // Brings the hook state in line with the object's activity and the enabled flag.
    void Sync();

    GameObject* _owner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;
    bool _destroying = false;
    int _liveIndex = -1;
    std::vector<RoutineId> _routines;
};

}  // namespace engine

#include "engine/object/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return _owner->GetComponent<T>();
}

}  // namespace engine
