/*
 * Answers dependency checks through a queue run by Poll, and keeps exceptions and crash marks in
 * one log file. Start reads that file back, reports the fatal lines still open and appends a mark
 * that closes them for later runs.
 */
#include "platform/services/CrashReports.h"

#include "platform/fs/Files.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"

#include <sstream>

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
    // A second call does nothing, so the log is scanned once per object.
    if (_started) return;
    _started = true;
    Log::Info("Crash reporting started");
    ReportPendingCrashes();
}

// A missing or unreadable file counts as no crashes.
std::vector<std::string> CrashReports::UnreportedCrashes() const {
    std::vector<std::string> crashes;
    const std::optional<std::string> text = Files::Exists(_file) ? Files::ReadWhole(_file) : std::nullopt;
    if (!text) return crashes;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        if (line.ends_with(REPORTED_MARK)) {
            // A mark settles the lines above it: fatal A, reported, fatal B leaves just B. Lines
            // with neither mark, such as ordinary exceptions, are passed over.
            crashes.clear();
        } else if (line.find(FATAL_MARK) != std::string::npos) {
            crashes.push_back(line);
        }
    }
    return crashes;
}

void CrashReports::ReportPendingCrashes() {
    const std::vector<std::string> crashes = UnreportedCrashes();
    // With nothing to report, no mark is written, so clean starts do not grow the file.
    if (crashes.empty()) return;
    for (const std::string& crash : crashes) {
        Log::Warning("The last run ended in a crash, now reported: " + crash);
        _reportsSent.push_back(crash);
    }
    // One mark covers the whole batch and is written after the reports. If the append fails, the
    // crashes stay open in the file and the next run reports them again.
    const std::string line = _clock.Now().ToString() + REPORTED_MARK;
    if (Status appended = Files::AppendLine(_file, line); !appended) {
        Log::Warning("Could not mark the crash as reported: " + appended.Message());
    }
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
