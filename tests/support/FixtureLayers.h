#pragma once

namespace testing_support::FixtureLayers {

// The layers the test content's project settings name (tests/fixtures/content/defs).
inline constexpr int GROUND = 1;
inline constexpr int PLAYER = 2;
inline constexpr int PET = 3;
inline constexpr int ITEM = 5;
inline constexpr int FURNITURE = 7;
inline constexpr int PLACEMENT_SURFACE = 8;
inline constexpr int TRIGGER = 9;

}  // namespace testing_support::FixtureLayers
