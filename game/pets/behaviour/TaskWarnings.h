#pragma once

namespace game {

// The warnings of tasks missing their animal or its animator.
inline constexpr const char* PET_IS_NULL = "Pet is null";
inline constexpr const char* ANIMATOR_IS_NULL = "Animator is null";

}  // namespace game
