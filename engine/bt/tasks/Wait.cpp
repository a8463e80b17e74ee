/*
 * Provides tasks that let time pass or write to the log. A wait compares the clock with its start
 * time on each update, so shifting that start is enough to lengthen it.
 */
#include "engine/bt/tasks/Wait.h"

#include "engine/math/Random.h"
#include "platform/log/Log.h"

namespace engine {

void Wait::Describe(TypeBuilder<Wait>& t) {
    t.Field("waitTime", &Wait::_waitTime)
        .Field("randomWait", &Wait::_randomWait)
        .Field("randomWaitMin", &Wait::_randomWaitMin)
        .Field("randomWaitMax", &Wait::_randomWaitMax);
}

void Wait::OnStart() {
    _startTime = Now();
    // Drawn once per start, so a random duration stays fixed while the task runs.
    _duration = _randomWait.Value() ? GetRandom().Range(_randomWaitMin.Value(), _randomWaitMax.Value())
                                    : _waitTime.Value();
}

TaskStatus Wait::OnUpdate() { return Now() - _startTime >= _duration ? TaskStatus::Success : TaskStatus::Running; }

void UnpausedWait::OnPause(bool paused) {
    if (paused) {
        _pausedAt = Now();
    } else {
        // Moves the start by the length of the pause: started at 10 and paused from 12 to 15, it
        // becomes 13, leaving 2 seconds elapsed.
        _startTime += Now() - _pausedAt;
    }
}

void LogMessage::Describe(TypeBuilder<LogMessage>& t) {
    t.Field("text", &LogMessage::_text).Field("logError", &LogMessage::_logError);
}

TaskStatus LogMessage::OnUpdate() {
    if (_logError.Value()) {
        platform::Log::Error(_text.Value());
    } else {
        platform::Log::Info(_text.Value());
    }
    return TaskStatus::Success;
}

}  // namespace engine
