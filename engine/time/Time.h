#pragma once

#include <cstdint>

namespace engine {

// Frame timing as the game reads it. The runtime advances it once per frame.
class Time {
public:
    // Scaled seconds of the current frame (0 while the time scale is 0).
    float DeltaTime() const { return _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    // Seconds of one physics step; default 1/50.
    float FixedDeltaTime() const { return _fixedDeltaTime; }
    void SetFixedDeltaTime(float seconds) { _fixedDeltaTime = seconds; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    // Scaled seconds since start.
    double TimeSinceStart() const { return _time; }
    // Unscaled seconds since start.
    double RealtimeSinceStartup() const { return _realTime; }
    uint64_t FrameCount() const { return _frameCount; }
    // Frames per second the window loop aims at; -1 for as fast as it can.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    // The longest frame the game is told about, so a stall does not teleport things.
    float MaximumDeltaTime() const { return _maximumDeltaTime; }

    void BeginFrame(float realSeconds) {
        ++_frameCount;
        _unscaledDeltaTime = realSeconds < _maximumDeltaTime ? realSeconds : _maximumDeltaTime;
        _deltaTime = _unscaledDeltaTime * _timeScale;
        _time += _deltaTime;
        _realTime += realSeconds;
    }

private:
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    float _fixedDeltaTime = 1.0f / 50.0f;
    float _timeScale = 1.0f;
    float _maximumDeltaTime = 1.0f / 3.0f;
    double _time = 0.0;
    double _realTime = 0.0;
    uint64_t _frameCount = 0;
    int _targetFrameRate = -1;
};

}  // namespace engine
