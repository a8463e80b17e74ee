/*
 * Picks the output once, from the headless option, and feeds it the unscaled frame time in
 * BeginFrame.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/runtime/Runtime.h"

namespace engine {

AudioSystem::AudioSystem(Runtime& runtime) : _runtime(runtime) {
    if (runtime.Options().headless) {
        auto recorder = std::make_unique<AudioRecorder>(_mixer);
        // Taken before the move empties the local pointer; _output is the owner.
        _recorder = recorder.get();
        _output = std::move(recorder);
    } else {
        _output = std::make_unique<SdlAudioOutput>(_mixer);
    }
}

void AudioSystem::BeginFrame() { _output->Update(_runtime.GetTime().UnscaledDeltaTime()); }

}  // namespace engine
