#pragma once

#include "platform/core/EventQueue.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Clock;

// The outcome of the dependency check: available, or the name of the reason why not.
struct DependencyStatus {
    bool available = true;
    std::string name = "Available";
};

// The crash-report stand-in: an asynchronous dependency check that completes at the next Poll(),
// and exceptions appended to crash.log with the time.
class CrashReports {
public:
    using CheckCompletion = std::function<void(const DependencyStatus&)>;

    static constexpr const char* FILE_NAME = "crash.log";

    CrashReports(std::filesystem::path file, const Clock& clock);

    // Starts the dependency check; `completion` runs during a later Poll().
    void CheckDependencies(CheckCompletion completion);
    // Brings crash reporting up (after an available check).
    void Start();
    bool IsStarted() const { return _started; }
    // Records an exception in crash.log.
    void LogException(std::string_view message);
    // Runs the completions of finished checks (main thread, once a frame).
    void Poll();

    // Makes the following checks report this reason (tests, scripts); nullopt restores "available".
    void SetDependencyFailure(std::optional<std::string> reason);

private:
    std::filesystem::path _file;
    const Clock& _clock;
    EventQueue _pendingChecks;
    std::optional<std::string> _failure;
    bool _started = false;
};

}  // namespace platform
