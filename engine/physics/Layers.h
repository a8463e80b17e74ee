#pragma once

#include <string_view>

namespace engine {
class NameTable;
}

namespace engine::Layers {

// The engine's own layer; the project settings name the others, as scene files number an
// object's "layer" and masks list layer names.
inline constexpr int DEFAULT = 0;

// How many layers there are: 0..Count()-1, named or not.
int Count();
// The running game's layer of a name (exact spelling), or -1 when no layer has that name.
int NameToLayer(std::string_view name);
// The name of a layer; empty for an unnamed or out-of-range layer.
std::string_view LayerToName(int layer);
// The table a new run starts with: only the engine's own layer.
NameTable BuiltIn();

}  // namespace engine::Layers
