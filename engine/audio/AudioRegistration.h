#pragma once

namespace engine {

// Audio sources and the mixer's service.
void RegisterAudio();

}  // namespace engine
