#pragma once

#include <filesystem>
#include <sys/types.h>

namespace testing_support {

// The game as its own process, headless on a data folder and driven by a script, its output
// thrown away: what a player's machine runs, for tests that kill it or signal it.
class GameProcess {
public:
    GameProcess(const std::filesystem::path& data, const std::filesystem::path& script);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return _started; }
    // The exit status once the game ends by itself; -1 when a signal ended it.
    int Wait();
    // Sends the signal and waits: the signal that ended the game, or 0 when it exited by itself.
    int EndWithSignal(int signalNumber);
    // False when the game had ended before the kill.
    bool Kill();

private:
    // The raw wait status.
    int WaitStatus();

    pid_t _pid = -1;
    bool _started = false;
    bool _ended = false;
};

}  // namespace testing_support
