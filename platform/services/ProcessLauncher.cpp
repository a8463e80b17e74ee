/*
 * Starts a program that outlives the call and still tells the caller whether exec worked. The
 * program is looked up first, then a double fork runs it, and a close-on-exec pipe carries the
 * exec error back from the grandchild. The caller waits for the short-lived middle child and for
 * exec itself, not for the program to finish.
 */
#include "platform/services/ProcessLauncher.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

std::optional<std::string> FindProgram(const std::string& name) {
    if (name.find('/') != std::string::npos) {
        return ::access(name.c_str(), X_OK) == 0 ? std::optional<std::string>(name) : std::nullopt;
    }
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        // An empty PATH entry means the current folder: "/usr/bin::/bin" tries ./name second.
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

// Runs in the grandchild: only async-signal-safe calls from here on.
[[noreturn]] void Exec(const std::string& program, char* const* argv, int reportFd) {
    // The program reads end-of-file from standard input instead of sharing the game's.
    const int devNull = ::open("/dev/null", O_RDONLY);
    if (devNull >= 0) ::dup2(devNull, STDIN_FILENO);
    ::setsid();
    ::execv(program.c_str(), argv);
    // Saved at once, since a later call may overwrite errno.
    const int error = errno;
    [[maybe_unused]] const ssize_t written = ::write(reportFd, &error, sizeof error);
    ::_exit(127);
}

// Gives the exit code, or -1 when the wait fails or a signal ended the child; a wait interrupted
// by a signal is retried.
int WaitFor(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The exec error the grandchild reported, or 0 once exec closed the pipe.
int ReadExecError(int fd) {
    int error = 0;
    ssize_t count = 0;
    do {
        // Blocks until the grandchild execs or exits. A successful exec closes the last write end,
        // so the read returns 0 bytes and the result is 0.
        count = ::read(fd, &error, sizeof error);
    } while (count < 0 && errno == EINTR);
    return count == sizeof error ? error : 0;
}

}  // namespace

Status ProcessLauncher::LaunchDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return Status::Failure("no program to start");
    // Looked up before forking, because the search allocates memory, which is not safe in the
    // child of a multithreaded process.
    const std::optional<std::string> program = FindProgram(argv[0]);
    if (!program) return Status::Failure("cannot find " + argv[0]);
    std::vector<char*> arguments;
    // The pointers refer to the caller's strings, which outlive both forks; execv needs the
    // closing null to find the end.
    for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return Status::Failure(std::string("cannot start: ") + std::strerror(errno));
    // Two forks: the middle child exits at once, so the program is adopted by init and never
    // lingers as a zombie of the game.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        const pid_t grandchild = ::fork();
        if (grandchild == 0) Exec(*program, arguments.data(), report[1]);
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    ::close(report[1]);
    // The write end had to be closed here first, or the read below would never see end-of-file. A
    // failed first fork counts as -1, a failed second one as exit code 1, and neither leaves
    // anything to read.
    const int childExit = child > 0 ? WaitFor(child) : -1;
    const int execError = childExit == 0 ? ReadExecError(report[0]) : 0;
    ::close(report[0]);
    if (childExit != 0) return Status::Failure("cannot start " + *program);
    if (execError != 0) return Status::Failure("cannot start " + *program + ": " + std::strerror(execError));
    return Status::Ok();
}

}  // namespace platform
