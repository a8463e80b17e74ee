/*
 * Makes the animation assets and the animator component creatable by their type names, and
 * registers the service that steps the animators, all in one call at engine registration.
 */
#include "engine/anim/AnimRegistration.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationService.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/content/TypeBuilder.h"
#include "engine/runtime/RuntimeService.h"

namespace engine {

void RegisterAnimation() {
    RegisterType<AnimationClip>("AnimationClip");
    RegisterType<AnimatorController>("AnimatorController");
    RegisterType<Animator>("Animator");
    RegisterService<AnimationService>();
}

}  // namespace engine
