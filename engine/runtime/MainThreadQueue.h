#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work finished on another thread, handed to the main thread and run at the start of a frame.
class MainThreadQueue {
public:
    // Any thread.
    void Post(std::function<void()> work) {
        std::lock_guard lock(_mutex);
        _pending.push_back(std::move(work));
    }

    // Main thread: runs what was posted before this call, in order.
    void Drain() {
        std::vector<std::function<void()>> ready;
        {
            std::lock_guard lock(_mutex);
            ready.swap(_pending);
        }
        for (auto& work : ready) work();
    }

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
};

}  // namespace engine
