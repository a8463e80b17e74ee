#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

// Work queued by a service stand-in and run from its Poll() on the main thread, so an outcome
// never arrives inside the call that caused it. Work queued while running waits for the next Run.
class EventQueue {
public:
    // Queues work for the next Run.
    void Post(std::function<void()> event) { _events.push_back(std::move(event)); }

    // Runs the queued work in order.
    void Run() {
        std::vector<std::function<void()>> events;
        events.swap(_events);
        for (const auto& event : events) event();
    }

    bool IsEmpty() const { return _events.empty(); }

private:
    std::vector<std::function<void()>> _events;
};

}  // namespace platform
