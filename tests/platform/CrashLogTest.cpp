/*
 * Tests how a fatal crash gets onto disk and how the next start reports it. For the first half a
 * forked child installs the handlers and dies, and the parent then checks both the signal that
 * ended it and the single line left in the log. The wording and the UTC time of that line are
 * checked directly, without a crash. The second half runs on a log the test writes itself, with a
 * scripted clock that fixes the time of the mark.
 */
#include "platform/services/CrashReports.h"
#include "platform/services/FatalCrashHandler.h"
#include "platform/time/ScriptedClock.h"
#include "tests/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace platform;
using platform::test::ReadText;
using platform::test::TempFolder;

namespace {

// Runs `crash` in a child process with the handlers installed; the signal that ended the child.
int CrashInChild(const std::filesystem::path& log, void (*crash)()) {
    // A fatal signal would end the test run too, so the crash happens in a copy of the process.
    const pid_t child = ::fork();
    if (child == 0) {
        FatalCrashHandler::Install(log);
        // If crash returns, the child leaves through _exit, which skips the exit handlers and
        // buffers copied from the parent.
        crash();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // 0 means the child exited by itself, so a swallowed signal fails the caller's comparison.
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

[[noreturn]] void ThrowUncaught() {
    // Not caught anywhere: the terminate handler takes it.
    std::thread([] { throw std::runtime_error("/home/someone/secret.txt is missing"); }).join();
    std::abort();
}

TEST(FatalCrashHandler, TheLineSaysWhatAndWhenInUtc) {
    EXPECT_EQ(FatalCrashHandler::LineForSignal(SIGSEGV, 0),
              "1970-01-01T00:00:00Z fatal: signal SIGSEGV (invalid memory access)\n");
    EXPECT_EQ(FatalCrashHandler::LineForSignal(SIGFPE, 1798675200),
              "2026-12-31T00:00:00Z fatal: signal SIGFPE (arithmetic error)\n");
    // 951782400 is 11016 whole days of 86400 seconds, which lands on the leap day of 2000.
    EXPECT_EQ(FatalCrashHandler::LineForSignal(SIGBUS, 951782400),
              "2000-02-29T00:00:00Z fatal: signal SIGBUS (bus error)\n");
}

TEST(FatalCrashHandler, EachFatalSignalIsWrittenThenEndsTheGameAsItWould) {
    for (const int signalNumber : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
        TempFolder folder;
        // Only a lambda without captures converts to the plain function pointer, so the number
        // travels in a static, which fork copies into the child.
        static int raised = 0;
        raised = signalNumber;
        EXPECT_EQ(CrashInChild(folder / "crash.log", [] { std::raise(raised); }), signalNumber);
        const std::string log = ReadText(folder / "crash.log");
        EXPECT_NE(log.find(" fatal: signal SIG"), std::string::npos) << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    }
}

TEST(FatalCrashHandler, AnUncaughtExceptionNamesItsTypeAndNothingOfItsMessage) {
    TempFolder folder;
    EXPECT_EQ(CrashInChild(folder / "crash.log", ThrowUncaught), SIGABRT);
    const std::string log = ReadText(folder / "crash.log");
    EXPECT_NE(log.find(" fatal: uncaught exception std::runtime_error"), std::string::npos) << log;
    EXPECT_EQ(log.find("someone"), std::string::npos) << "no personal data";
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << "the abort after it is not a second crash";
}

TEST(CrashReports, ACrashIsReportedOnceAtTheNextStart) {
    TempFolder folder;
    const ScriptedClock clock(*DateTime::Parse("2026-05-04T10:00:00"));
    {
        // 1777800000 is 2026-05-03T09:20:00Z. The temporary stream closes at the end of the
        // statement, so both lines are on disk before they are read.
        std::ofstream(folder / "crash.log") << "2026-05-03T09:00:00 std::runtime_error: fake crash\n"
                                            << FatalCrashHandler::LineForSignal(SIGSEGV, 1777800000);
    }
    test::LogCapture log;
    CrashReports first(folder / "crash.log", clock);
    first.Start();
    first.Start();
    ASSERT_EQ(first.ReportsSent().size(), 1u) << "an exception logged is no crash";
    EXPECT_NE(first.ReportsSent()[0].find("SIGSEGV"), std::string::npos);
    EXPECT_TRUE(log.Contains("The last run ended in a crash"));

    // A new object over the same file remembers nothing, so only the mark in the log can keep it
    // from reporting again.
    CrashReports next(folder / "crash.log", clock);
    next.Start();
    EXPECT_TRUE(next.ReportsSent().empty()) << "marked reported";
    EXPECT_NE(ReadText(folder / "crash.log").find("2026-05-04T10:00:00 reported"), std::string::npos);
}

}  // namespace
