#pragma once

#include "platform/time/DateTime.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace platform {

class Clock;

enum class FetchStatus { Ok, Cancelled, Faulted };

// Where a value came from: nowhere (the static empty value), the defaults set in code, or the
// last activated fetch.
enum class ValueSource { Static, Default, Remote };

struct RemoteValue {
    bool present = false;
    std::string text;
    double number = 0.0;
    ValueSource source = ValueSource::Static;
};

// The remote-configuration stand-in: a fetch reads remote-config.json in the data folder, a flat
// JSON object of numbers, texts and bools ({"coins_ball": 40}). A missing or unparsable file is a
// faulted fetch. Fetch, Activate and GetValue are for the main thread; the completion runs on the
// fetch's worker thread, and the owner hands it on to the main thread itself.
class RemoteConfig {
public:
    using Completion = std::function<void(FetchStatus)>;

    static constexpr const char* FILE_NAME = "remote-config.json";

    RemoteConfig(std::filesystem::path file, const Clock& clock);
    // Cancels a running fetch and waits for its worker: the completion (Cancelled) runs before this returns.
    ~RemoteConfig();
    RemoteConfig(const RemoteConfig&) = delete;
    RemoteConfig& operator=(const RemoteConfig&) = delete;

    // Values that stand until a fetch is activated (source Default).
    void SetDefaults(std::map<std::string, std::string> defaults);
    // Starts a fetch on a worker thread; a successful fetch younger than `cacheExpirySeconds` is
    // reused without reading. Every fetch completes exactly once. A fetch still running is waited
    // for first, so do not call this from a completion.
    void Fetch(double cacheExpirySeconds, Completion completion);
    // Makes the last fetched values the active ones; false when nothing new was fetched.
    bool Activate();
    // The value under `key`: remote when activated, else the default, else absent.
    RemoteValue GetValue(std::string_view key) const;
    // Cancels the running fetch, if any; its completion gets Cancelled.
    void Cancel();
    // Makes every fetch wait this long before reading, to play a slow network (tests, scripts).
    void SetSimulatedLatency(std::chrono::milliseconds latency);

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    // The worker's part: wait out the latency, then read unless the cache serves.
    FetchStatus Run(bool reuseCache, DateTime startedAt);
    FetchStatus ReadFile(DateTime startedAt);
    void Join();

    std::filesystem::path _file;
    const Clock& _clock;
    Values _defaults;
    Values _active;
    Values _fetched;
    bool _hasFetched = false;
    std::optional<DateTime> _lastFetchTime;
    std::chrono::milliseconds _latency{0};

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    bool _cancelled = false;
    std::thread _worker;
};

}  // namespace platform
