#pragma once

#include <functional>
#include <memory>

namespace engine {
class MainThreadQueue;
}
namespace platform {
class RemoteConfig;
}

namespace game {

// Starts remote-configuration fetches and brings a good outcome to the main thread. The fetch
// completes on a worker thread, which only posts to the main-thread queue; once this object is
// gone a late completion posts nothing, so it can never reach a runtime that has shut down.
class RemoteConfigFetch {
public:
    using OnFetched = std::function<void()>;

    RemoteConfigFetch();
    ~RemoteConfigFetch();
    RemoteConfigFetch(const RemoteConfigFetch&) = delete;
    RemoteConfigFetch& operator=(const RemoteConfigFetch&) = delete;

    // Main thread. onFetched runs on the main thread, from the queue, after a fetch that was
    // neither cancelled nor faulted; otherwise nothing happens.
    void Start(platform::RemoteConfig& config, engine::MainThreadQueue& queue, double cacheExpirySeconds,
               OnFetched onFetched);

private:
    struct Link;
    std::shared_ptr<Link> _link;
};

}  // namespace game
