#pragma once

#include "engine/bt/SharedTypes.h"
#include "engine/bt/Task.h"
#include "engine/content/TypeBuilder.h"

namespace engine {

// Runs for `waitTime` seconds of scaled time, or, with `randomWait`, for a duration drawn
// between `randomWaitMin` and `randomWaitMax`. Time the tree spends paused counts.
class Wait : public Action {
public:
    static void Describe(TypeBuilder<Wait>& t);

    void OnStart() override;
    TaskStatus OnUpdate() override;

protected:
    double _startTime = 0.0;

private:
    SharedFloat _waitTime{1.0f};
    SharedBool _randomWait{false};
    SharedFloat _randomWaitMin{1.0f};
    SharedFloat _randomWaitMax{1.0f};
    double _duration = 0.0;
};

// A wait that stops counting while the tree is paused.
class UnpausedWait : public Wait {
public:
    static void Describe(TypeBuilder<UnpausedWait>& t) { t.Base<Wait>(); }

    void OnPause(bool paused) override;

private:
    double _pausedAt = 0.0;
};

// Runs until something ends it: an abort, or a parallel sibling.
class Idle : public Action {
public:
    TaskStatus OnUpdate() override { return TaskStatus::Running; }
};

// Writes `text` to the game's log (as an error with `logError`); Success.
class LogMessage : public Action {
public:
    static void Describe(TypeBuilder<LogMessage>& t);

    TaskStatus OnUpdate() override;

private:
    SharedString _text;
    SharedBool _logError{false};
};

}  // namespace engine
