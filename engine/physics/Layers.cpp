#include "engine/physics/Layers.h"

#include "engine/physics/PhysicsTypes.h"

#include <array>

namespace engine::Layers {
namespace {

constexpr std::array<std::string_view, physics::LAYER_COUNT> NAMES = [] {
    std::array<std::string_view, physics::LAYER_COUNT> names{};
    names[DEFAULT] = "Default";
    names[GROUND] = "Ground";
    names[PLAYER] = "Player";
    names[PET] = "Pet";
    names[RESIDENT] = "Resident";
    names[ITEM] = "Item";
    names[INTERACTABLE] = "Interactable";
    names[FURNITURE] = "Furniture";
    names[PLACEMENT_SURFACE] = "PlacementSurface";
    names[TRIGGER] = "Trigger";
    names[UI] = "UI";
    return names;
}();

}  // namespace

int NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    for (int layer = 0; layer < physics::LAYER_COUNT; ++layer) {
        if (NAMES[static_cast<size_t>(layer)] == name) return layer;
    }
    return -1;
}

std::string_view LayerToName(int layer) {
    return layer >= 0 && layer < physics::LAYER_COUNT ? NAMES[static_cast<size_t>(layer)] : std::string_view{};
}

}  // namespace engine::Layers
