#pragma once

namespace engine {

// The project settings definition.
void RegisterSettings();

}  // namespace engine
