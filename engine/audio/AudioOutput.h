#pragma once

namespace engine {

// Where the mixer's sound goes: the sound card through SDL, or a recorder headless.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Called once a frame with the frame's unscaled time in seconds.
    virtual void Update(double seconds) = 0;
};

}  // namespace engine
