#pragma once

#include "engine/routine/Routine.h"

#include <cstdint>
#include <map>

namespace engine {

class Component;

// Runs the routines of every component once per frame, after the update step.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    // Runs the routine up to its first wait; returns its id, or a null id if it already ended.
    RoutineId Start(Component& owner, Routine routine, uint64_t frame, double scaledTime, double realTime);
    // Ends a routine; safe from inside the routine itself, which then ends at its next wait.
    void Stop(RoutineId id);
    // Resumes every routine whose wait is over.
    void Step(uint64_t frame, double scaledTime, double realTime);
    bool IsRunning(RoutineId id) const;

private:
    struct Entry {
        Routine::Handle handle;
        Component* owner = nullptr;
        uint64_t suspendedFrame = 0;
        double resumeAt = 0.0;
        bool running = false;
        bool stopped = false;
    };

    // Resumes one routine; false when it has ended or was stopped and is gone.
    bool Resume(uint64_t id, uint64_t frame, double scaledTime, double realTime);
    bool IsDue(const Entry& entry, uint64_t frame, double scaledTime, double realTime) const;
    void Erase(std::map<uint64_t, Entry>::iterator it);

    std::map<uint64_t, Entry> _entries;
    uint64_t _nextId = 1;
};

}  // namespace engine
