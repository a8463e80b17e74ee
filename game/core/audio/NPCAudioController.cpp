/*
 * Plays one footstep per accepted call, taking clips in order from a set. The time gate comes
 * first, so a call that arrives too soon does not advance the set.
 */
#include "game/core/audio/NPCAudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "game/core/audio/AudioClipHolder.h"
#include "game/core/audio/SoundClip.h"

namespace game {

void NPCAudioController::PlayFootStep() {
    const double now = engine::Runtime::Get().GetTime().TimeSinceStart();
    // With a delay of 0.05, a step at 1.00 drops one at 1.03 and lets one at 1.06 through.
    if (now - _lastStepTime <= _minStepDelay) return;
    // Recorded before the lookups, so a step with nothing to play starts the delay too.
    _lastStepTime = now;
    const AudioClipData* step = _footStepClipHolder ? _footStepClipHolder->GetNextAudioClip() : nullptr;
    engine::AudioSource* source = _footstepAudioSource.Get();
    if (source && step && step->AudioClip) source->PlayOneShot(step->AudioClip->Clip(), step->Volume);
}

void NPCAudioController::Describe(engine::TypeBuilder<NPCAudioController>& t) {
    t.Field("_footstepAudioSource", &NPCAudioController::_footstepAudioSource)
        .Field("_footStepClipHolder", &NPCAudioController::_footStepClipHolder)
        .Field("_minStepDelay", &NPCAudioController::_minStepDelay).Min(0)
        .Method("PlayFootStep", &NPCAudioController::PlayFootStep);
}

}  // namespace game
