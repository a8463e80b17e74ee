/*
 * Owns the coroutine frames of started routines and carries each from wait to wait. Start runs a
 * routine to its first suspension, Step resumes those whose wait is over, and Resume notes the
 * frame and deadline each time one suspends again. A routine that finishes or is stopped leaves
 * through Erase, which also removes its id from the owner. Callers must pass frame numbers and
 * times from the same clocks to Start and Step.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/object/Component.h"

#include <vector>

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& [id, entry] : _entries) entry.handle.destroy();
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine, uint64_t frame, double scaledTime,
                                  double realTime) {
    // Ids count up from 1 and are not reused, so an old id finds nothing and 0 stays free to mean
    // none.
    const uint64_t id = _nextId++;
    Entry& entry = _entries[id];
    // From here the scheduler must destroy the frame; the Routine object no longer does.
    entry.handle = routine.Release();
    entry.owner = &owner;
    return Resume(id, frame, scaledTime, realTime) ? RoutineId{id} : RoutineId{};
}

void RoutineScheduler::Stop(RoutineId id) {
    const auto it = _entries.find(id.value);
    if (it == _entries.end()) return;
    if (it->second.running) {
        it->second.stopped = true;  // the frame is on the stack; end it once it suspends
        return;
    }
    Erase(it);
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    const auto it = _entries.find(id.value);
    return it != _entries.end() && !it->second.stopped;
}

void RoutineScheduler::Step(uint64_t frame, double scaledTime, double realTime) {
    // Due ids are gathered first because a resumed routine may start or stop others and so change
    // the map. Routines started during this step wait for a later one.
    std::vector<uint64_t> due;
    for (const auto& [id, entry] : _entries) {
        if (IsDue(entry, frame, scaledTime, realTime)) due.push_back(id);
    }
    for (const uint64_t id : due) {
        // Looked up again, since a routine resumed earlier in this loop may have stopped this one.
        const auto it = _entries.find(id);
        if (it != _entries.end() && !it->second.stopped) Resume(id, frame, scaledTime, realTime);
    }
}

bool RoutineScheduler::IsDue(const Entry& entry, uint64_t frame, double scaledTime, double realTime) const {
    // A routine suspended in frame 10 is first considered in frame 11, even when it waits for zero
    // seconds.
    if (entry.stopped || frame <= entry.suspendedFrame) return false;
    const RoutineWait& wait = entry.handle.promise().wait;
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::ScaledSeconds: return scaledTime >= entry.resumeAt;
        case RoutineWait::Kind::RealSeconds: return realTime >= entry.resumeAt;
        // An empty condition counts as met, as calling it would throw. Conditions are tested while
        // gathering, before this step resumes anything.
        case RoutineWait::Kind::Until: return !wait.until || wait.until();
    }
    return true;
}

bool RoutineScheduler::Resume(uint64_t id, uint64_t frame, double scaledTime, double realTime) {
    // Set before resuming, so a Stop from inside the routine only marks the entry and does not
    // destroy a frame that is executing.
    _entries.at(id).running = true;
    _entries.at(id).handle.resume();
    // Still there: a running entry is only marked stopped, never erased.
    const auto it = _entries.find(id);
    Entry& after = it->second;
    after.running = false;
    if (after.stopped || after.handle.done()) {
        Erase(it);
        return false;
    }
    after.suspendedFrame = frame;
    const RoutineWait& wait = after.handle.promise().wait;
    // Suspending at scaled time 12.0 with WaitSeconds{0.5} gives 12.5. NextFrame and Until also
    // get a value here, but IsDue does not read it.
    after.resumeAt = (wait.kind == RoutineWait::Kind::RealSeconds ? realTime : scaledTime) + wait.seconds;
    return true;
}

void RoutineScheduler::Erase(std::map<uint64_t, Entry>::iterator it) {
    // Owner and id are copied out because the iterator is invalid after the erase.
    Component* owner = it->second.owner;
    const RoutineId id{it->first};
    it->second.handle.destroy();
    _entries.erase(it);
    if (owner) std::erase(owner->_routines, id);
}

}  // namespace engine
