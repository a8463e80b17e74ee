#pragma once

#include <string_view>

namespace engine::Layers {

// The game's physics layers, numbered as scene files write an object's "layer". One table for
// code and content alike; layers without a name here are free for tests and tools.
inline constexpr int DEFAULT = 0;
inline constexpr int GROUND = 1;
inline constexpr int PLAYER = 2;
inline constexpr int PET = 3;
inline constexpr int RESIDENT = 4;
inline constexpr int ITEM = 5;
inline constexpr int INTERACTABLE = 6;
inline constexpr int FURNITURE = 7;
inline constexpr int PLACEMENT_SURFACE = 8;
inline constexpr int TRIGGER = 9;
inline constexpr int UI = 10;

// The layer of a name (exact spelling), or -1 when no layer has that name.
int NameToLayer(std::string_view name);
// The name of a layer (0..31); empty for an unnamed or out-of-range layer.
std::string_view LayerToName(int layer);

}  // namespace engine::Layers
