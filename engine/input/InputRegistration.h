#pragma once

namespace engine {

// The run's input state.
void RegisterInput();

}  // namespace engine
