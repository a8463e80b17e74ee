/*
 * Spawns the game program as a child process and reports how it ended. The constructor launches
 * it; Wait and EndWithSignal both reap it through WaitStatus, which marks it ended so that the
 * destructor leaves it alone. A child can be reaped just once, so call one of them a single time,
 * and only when Started() is true.
 */
#include "tests/support/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace testing_support {

GameProcess::GameProcess(const std::filesystem::path& data, const std::filesystem::path& script) {
    const std::string dataDir = data.string();
    const std::string scriptFile = script.string();
    // The array holds bare pointers into dataDir and scriptFile, so both strings must live until
    // posix_spawn returns; the closing nullptr ends the list.
    std::vector<char*> argv{const_cast<char*>(BW_GAME_PROGRAM), const_cast<char*>("--headless"),
                            const_cast<char*>("--data-dir"), const_cast<char*>(dataDir.c_str()),
                            const_cast<char*>("--script"), const_cast<char*>(scriptFile.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    _started = posix_spawn(&_pid, BW_GAME_PROGRAM, &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
}

GameProcess::~GameProcess() {
    if (_started && !_ended) Kill();
}

int GameProcess::WaitStatus() {
    int status = 0;
    ::waitpid(_pid, &status, 0);
    _ended = true;
    return status;
}

int GameProcess::Wait() {
    const int status = WaitStatus();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int GameProcess::EndWithSignal(int signalNumber) {
    ::kill(_pid, signalNumber);
    const int status = WaitStatus();
    // A game that catches SIGTERM and exits normally gives 0 here, not 15.
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

bool GameProcess::Kill() { return EndWithSignal(SIGKILL) == SIGKILL; }

}  // namespace testing_support
