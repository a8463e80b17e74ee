#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/runtime/RuntimeService.h"

#include <memory>

namespace engine {

class AudioRecorder;
class Runtime;

// Owns the runtime's mixer and where its sound goes, and keeps the output's clock with the frames.
class AudioSystem final : public RuntimeService {
public:
    explicit AudioSystem(Runtime& runtime);

    void BeginFrame() override;

    AudioMixer& Mixer() { return _mixer; }
    AudioRecorder* Recorder() const { return _recorder; }

private:
    Runtime& _runtime;
    AudioMixer _mixer;  // before the output, which must go first
    std::unique_ptr<AudioOutput> _output;
    AudioRecorder* _recorder = nullptr;
};

}  // namespace engine
