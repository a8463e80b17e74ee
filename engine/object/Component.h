#pragma once

#include "engine/object/Object.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class Transform;
struct Collision;

// The frame hooks (FixedUpdate, Update, LateUpdate) as bits: each frame the runtime calls a
// hook only on the components whose type overrides it.
namespace frame_hooks {
constexpr uint8_t FIXED_UPDATE = 1;
constexpr uint8_t UPDATE = 2;
constexpr uint8_t LATE_UPDATE = 4;
constexpr uint8_t ALL = FIXED_UPDATE | UPDATE | LATE_UPDATE;
}  // namespace frame_hooks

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
    friend class LiveComponents;
    template <class T, class... Args>
    friend std::unique_ptr<T> MakeComponent(Args&&... args);

    // Brings the hook state in line with the object's activity and the enabled flag.
    void Sync();

    GameObject* _owner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;
    bool _destroying = false;
    // Made some other way than MakeComponent, a component is called on every hook.
    uint8_t _frameHooks = frame_hooks::ALL;
    // Its places in the runtime's lists (-1 while outside one).
    int _liveSlot = -1;
    int _fixedUpdateSlot = -1;
    int _updateSlot = -1;
    int _lateUpdateSlot = -1;
    std::vector<RoutineId> _routines;
};

// The frame hooks T overrides (or a base of T between it and Component does).
template <class T>
constexpr uint8_t FrameHooksOf() {
    uint8_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) hooks |= frame_hooks::FIXED_UPDATE;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= frame_hooks::UPDATE;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= frame_hooks::LATE_UPDATE;
    return hooks;
}

// A new T that the runtime calls each frame only on the hooks it overrides.
template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->_frameHooks = FrameHooksOf<T>();
    return component;
}

}  // namespace engine

#include "engine/object/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return _owner->GetComponent<T>();
}

}  // namespace engine
