#pragma once

namespace engine {

// Navigation surfaces, areas, agents and obstacles, and their service.
void RegisterNavigation();

}  // namespace engine
