/*
 * Registers the audio component under the name "AudioSource", and the service its methods look up
 * in the runtime.
 */
#include "engine/audio/AudioRegistration.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/TypeBuilder.h"
#include "engine/runtime/RuntimeService.h"

namespace engine {

void RegisterAudio() {
    RegisterType<AudioSource>("AudioSource");
    RegisterService<AudioSystem>();
}

}  // namespace engine
