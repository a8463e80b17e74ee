#pragma once

namespace engine {

// Animator controllers, clips, the animator and the animation service.
void RegisterAnimation();

}  // namespace engine
