#pragma once

namespace engine {

// Templates and the asset database.
void RegisterContent();

}  // namespace engine
