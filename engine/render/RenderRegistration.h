#pragma once

namespace engine {

// Cameras, lights, renderers and materials, and the render service.
void RegisterRender();

}  // namespace engine
