/*
 * Passes fetch completions to the main-thread queue through a shared, mutex-guarded link that can
 * outlive the fetcher.
 */
#include "game/services/RemoteConfigFetch.h"

#include "engine/runtime/MainThreadQueue.h"
#include "platform/services/RemoteConfig.h"

#include <mutex>

namespace game {

struct RemoteConfigFetch::Link {
    std::mutex mutex;
    engine::MainThreadQueue* queue = nullptr;
};

RemoteConfigFetch::RemoteConfigFetch() : _link(std::make_shared<Link>()) {}

RemoteConfigFetch::~RemoteConfigFetch() {
    std::lock_guard lock(_link->mutex);
    _link->queue = nullptr;
}

void RemoteConfigFetch::Start(platform::RemoteConfig& config, engine::MainThreadQueue& queue,
                              double cacheExpirySeconds, OnFetched onFetched) {
    {
        // The lock covers only this assignment; holding it across Fetch would deadlock if the
        // completion ran within that call.
        std::lock_guard lock(_link->mutex);
        _link->queue = &queue;
    }
    config.Fetch(cacheExpirySeconds, [link = _link, onFetched = std::move(onFetched)](platform::FetchStatus status) {
        // The callback captures the link, not this object.
        if (status != platform::FetchStatus::Ok) return;
        std::lock_guard lock(link->mutex);
        if (link->queue) link->queue->Post(onFetched);
    });
}

}  // namespace game
