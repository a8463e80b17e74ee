#pragma once

#include "platform/core/EventQueue.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Clock;

// The outcome of the dependency check: available, or the name of the reason why not.
struct DependencyStatus {
    bool available = true;
    std::string name = "Available";
};

// The crash-report stand-in: an asynchronous dependency check that completes at the next Poll(),
// and exceptions appended to crash.log with the time. The fatal crashes a run left in crash.log
// (see FatalCrashHandler) are reported when crash reporting starts, each once: a "reported"
// line after them says they went.
class CrashReports {
public:
    using CheckCompletion = std::function<void(const DependencyStatus&)>;

    static constexpr const char* FILE_NAME = "crash.log";

    CrashReports(std::filesystem::path file, const Clock& clock);

    // Starts the dependency check; `completion` runs during a later Poll().
    void CheckDependencies(CheckCompletion completion);
    // Brings crash reporting up (after an available check) and reports the crashes not yet reported.
    void Start();
    bool IsStarted() const { return _started; }
    // Records an exception in crash.log.
    void LogException(std::string_view message);
    // Runs the completions of finished checks (main thread, once a frame).
    void Poll();

    // The crash lines reported in this run, in order.
    const std::vector<std::string>& ReportsSent() const { return _reportsSent; }

    // Makes the following checks report this reason (tests, scripts); nullopt restores "available".
    void SetDependencyFailure(std::optional<std::string> reason);

    static constexpr const char* FATAL_MARK = " fatal: ";
    static constexpr const char* REPORTED_MARK = " reported";

private:
    // The fatal lines after the last "reported" line.
    std::vector<std::string> UnreportedCrashes() const;
    void ReportPendingCrashes();

    std::filesystem::path _file;
    const Clock& _clock;
    EventQueue _pendingChecks;
    std::optional<std::string> _failure;
    bool _started = false;
    std::vector<std::string> _reportsSent;
};

}  // namespace platform
