#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class AudioClipHolder;

// A resident's footsteps, played from its walk animation's events.
class NPCAudioController : public engine::Component {
public:
    // The next footstep of the set, unless one played less than _minStepDelay of game time ago.
    void PlayFootStep();

    static void Describe(engine::TypeBuilder<NPCAudioController>& t);

private:
    engine::Ref<engine::AudioSource> _footstepAudioSource;
    AudioClipHolder* _footStepClipHolder = nullptr;
    float _minStepDelay = 0.05f;
    double _lastStepTime = 0.0;
};

}  // namespace game
