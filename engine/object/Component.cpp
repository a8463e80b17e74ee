/*
 * Turns the owner's activity, the enabled flag and a pending destroy into the wake, enable and
 * disable hooks. Sync makes that decision alone and needs the owner set first. Ids of running
 * routines are kept here so they can be stopped when the owner goes inactive or the component is
 * deleted.
 */
#include "engine/object/Component.h"

#include "engine/runtime/Runtime.h"

namespace engine {

Component::~Component() {
    if (Runtime* runtime = Runtime::Current()) {
        for (const RoutineId id : std::vector<RoutineId>(_routines)) runtime->Routines().Stop(id);
    }
}

Transform& Component::GetTransform() const { return _owner->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    Sync();
}

// Each flag is set before its hook, so a Sync nested inside a hook doesn't repeat it. If Awake
// calls SetEnabled(false), the later reread skips OnEnable. Disabling the component alone leaves
// its routines running.
void Component::Sync() {
    Runtime& runtime = Runtime::Get();
    if (!_owner->ActiveInHierarchy()) {
        if (!_routines.empty()) StopAllRoutines();
    } else if (!_awoken) {
        _awoken = true;
        Awake();
    }
    // Wake may have changed the object, the flag or asked for a destroy: read them again.
    const bool shouldLive = _owner->ActiveInHierarchy() && _enabled && !_destroying;
    if (shouldLive && !_live) {
        _live = true;
        runtime.AddLive(*this);
        if (!_started) runtime.QueueStart(*this);
        OnEnable();
    } else if (!shouldLive && _live) {
        _live = false;
        runtime.RemoveLive(*this);
        OnDisable();
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    Runtime& runtime = Runtime::Get();
    if (!_owner->ActiveInHierarchy()) return {};  // an inactive object runs no routines
    const Time& time = runtime.GetTime();
    const RoutineId id = runtime.Routines().Start(*this, std::move(routine), time.FrameCount(),
                                                  time.TimeSinceStart(), time.RealtimeSinceStartup());
    // A routine that ended before its first wait is not recorded.
    if (!id.IsNull() && runtime.Routines().IsRunning(id)) _routines.push_back(id);
    return id;
}

void Component::StopRoutine(RoutineId id) {
    if (Runtime* runtime = Runtime::Current()) runtime->Routines().Stop(id);
}

void Component::StopAllRoutines() {
    for (const RoutineId id : std::vector<RoutineId>(_routines)) StopRoutine(id);
}

}  // namespace engine
