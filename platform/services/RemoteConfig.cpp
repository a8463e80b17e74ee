/*
 * Fetches key-value settings from a JSON file on a worker thread and serves them over a set of
 * defaults. Fetch() starts the worker, which waits out the latency, reads the file into _fetched
 * and calls the completion; the values reach GetValue() only after Activate() moves them to
 * _active. The mutex guards the value maps, the latency, the fetch time and the cancel flag shared
 * by both threads. One worker exists at a time, because Fetch() joins the previous one first.
 */
#include "platform/services/RemoteConfig.h"

#include "platform/core/JsonParse.h"
#include "platform/fs/Files.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace platform {
using Json = nlohmann::json;
namespace {

// Numbers keep their text as written in JSON; texts that read as a number also give one.
std::optional<std::string> TextOf(const Json& value) {
    // Null, arrays and nested objects give nothing, and the caller skips those keys.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return value.dump();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    return std::nullopt;
}

double NumberOf(std::string_view text) {
    if (text == "true") return 1.0;
    double number = 0.0;
    // The whole text must be a number: "40" gives 40, while "40px", "false" and an empty text give
    // 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : 0.0;
}

RemoteValue ValueOf(const std::string& text, ValueSource source) { return {true, text, NumberOf(text), source}; }

}  // namespace

RemoteConfig::RemoteConfig(std::filesystem::path file, const Clock& clock) : _file(std::move(file)), _clock(clock) {}

RemoteConfig::~RemoteConfig() {
    // Cancelling first cuts the simulated latency short. The join must follow, since destroying a
    // thread that is still joinable ends the process.
    Cancel();
    Join();
}

void RemoteConfig::SetDefaults(std::map<std::string, std::string> defaults) {
    std::lock_guard lock(_mutex);
    _defaults = Values(defaults.begin(), defaults.end());
}

void RemoteConfig::SetSimulatedLatency(std::chrono::milliseconds latency) {
    std::lock_guard lock(_mutex);
    _latency = latency;
}

void RemoteConfig::Join() {
    if (_worker.joinable()) _worker.join();
}

void RemoteConfig::Fetch(double cacheExpirySeconds, Completion completion) {
    // Must come before the flag is cleared below, or an earlier cancelled worker could miss its
    // cancel. Assigning over a joinable thread would also end the process.
    Join();
    const DateTime now = _clock.Now();
    bool reuseCache = false;
    {
        std::lock_guard lock(_mutex);
        _cancelled = false;
        // The comparison is strict: with an expiry of 3600, a fetch 3599 seconds old is reused and
        // one 3600 seconds old is read again.
        reuseCache = _lastFetchTime && static_cast<double>(now.SecondsSince(*_lastFetchTime)) < cacheExpirySeconds;
    }
    _worker = std::thread([this, reuseCache, now, completion = std::move(completion)] {
        const FetchStatus status = Run(reuseCache, now);
        // Run() has released the mutex by now, so the completion may call methods that lock it.
        if (completion) completion(status);
    });
}

FetchStatus RemoteConfig::Run(bool reuseCache, DateTime startedAt) {
    {
        std::unique_lock lock(_mutex);
        // The wait releases the mutex, which lets Cancel() set the flag and wake it early. The
        // predicate also catches a cancel made before the wait began.
        if (!reuseCache) _wake.wait_for(lock, _latency, [this] { return _cancelled; });
        if (_cancelled) return FetchStatus::Cancelled;
    }
    // Reusing the cache leaves _fetched alone, so Activate() still returns false if those values
    // were activated already.
    return reuseCache ? FetchStatus::Ok : ReadFile(startedAt);
}

FetchStatus RemoteConfig::ReadFile(DateTime startedAt) {
    // The file is optional: without one the defaults stand, which is no trouble worth a warning.
    if (!Files::Exists(_file)) {
        Log::Info("No remote configuration at " + _file.string() + "; the defaults stand");
        return FetchStatus::Faulted;
    }
    const std::optional<std::string> bytes = Files::ReadWhole(_file);
    if (!bytes) {
        Log::Warning("Remote configuration fetch failed: " + _file.string() + " cannot be read");
        return FetchStatus::Faulted;
    }
    const Json document = ParseBounded<Json>(*bytes);
    if (!document.is_object()) {
        Log::Warning("Remote configuration fetch failed: " + _file.string() + " is not a JSON object");
        return FetchStatus::Faulted;
    }
    // Filled without the lock, so GetValue() is not held up and a faulted fetch leaves the earlier
    // values and fetch time as they were.
    Values fetched;
    for (const auto& [key, value] : document.items()) {
        std::optional<std::string> text = TextOf(value);
        if (text) {
            fetched.emplace(key, std::move(*text));
        } else {
            Log::Warning("Remote configuration value " + key + " is neither a number nor a text; ignored");
        }
    }
    std::lock_guard lock(_mutex);
    // A cancel that arrived during the read still discards the result.
    if (_cancelled) return FetchStatus::Cancelled;
    _fetched = std::move(fetched);
    _hasFetched = true;
    _lastFetchTime = startedAt;
    return FetchStatus::Ok;
}

bool RemoteConfig::Activate() {
    std::lock_guard lock(_mutex);
    if (!_hasFetched) return false;
    // Replaces the active set as a whole: a key missing from the new fetch falls back to its
    // default. The clear is needed because a moved-from map has no specified content.
    _active = std::move(_fetched);
    _fetched.clear();
    _hasFetched = false;
    return true;
}

RemoteValue RemoteConfig::GetValue(std::string_view key) const {
    std::lock_guard lock(_mutex);
    if (const auto remote = _active.find(key); remote != _active.end()) {
        return ValueOf(remote->second, ValueSource::Remote);
    }
    if (const auto fallback = _defaults.find(key); fallback != _defaults.end()) {
        return ValueOf(fallback->second, ValueSource::Default);
    }
    return {};
}

void RemoteConfig::Cancel() {
    {
        std::lock_guard lock(_mutex);
        // Set under the mutex so that the worker cannot check the flag and then miss the wake-up.
        _cancelled = true;
    }
    _wake.notify_all();
}

}  // namespace platform
