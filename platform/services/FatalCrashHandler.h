#pragma once

#include <filesystem>

namespace platform {

// Writes one line to the crash log when the game dies of a fatal signal (SIGSEGV, SIGABRT,
// SIGBUS, SIGFPE, SIGILL) or an uncaught exception, then lets the default action end it. The
// line says what happened and when (UTC), nothing about the player. The signal path only uses
// calls that are safe inside a signal handler, on a file name prepared beforehand.
class FatalCrashHandler {
public:
    // Installs the handlers for the crash log at `file`; later calls only move the file.
    static void Install(const std::filesystem::path& file);
    // Puts the default actions back (a test that installed the handlers).
    static void Uninstall();

    // The line the handler writes for a signal at `unixSeconds`, as the handler itself builds it.
    static std::string LineForSignal(int signalNumber, long long unixSeconds);
};

}  // namespace platform
