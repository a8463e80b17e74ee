#include "platform/services/CrashReports.h"

#include "platform/fs/Files.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"

namespace platform {

CrashReports::CrashReports(std::filesystem::path file, const Clock& clock) : _file(std::move(file)), _clock(clock) {}

void CrashReports::CheckDependencies(CheckCompletion completion) {
    // The outcome is decided when the check finishes, so a switch flipped meanwhile counts.
    _pendingChecks.Post([this, completion = std::move(completion)] {
        const DependencyStatus status = _failure ? DependencyStatus{false, *_failure} : DependencyStatus{};
        if (completion) completion(status);
    });
}

void CrashReports::Start() {
    _started = true;
    Log::Info("Crash reporting started");
}

void CrashReports::LogException(std::string_view message) {
    const std::string line = _clock.Now().ToString() + " " + std::string(message);
    if (Status appended = Files::AppendLine(_file, line); !appended) {
        Log::Warning("Could not record an exception: " + appended.Message());
    }
}

void CrashReports::Poll() {
    _pendingChecks.Run();
}

void CrashReports::SetDependencyFailure(std::optional<std::string> reason) { _failure = std::move(reason); }

}  // namespace platform
