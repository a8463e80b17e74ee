#pragma once

#include "game/core/CountdownSave.h"
#include "game/core/TransformSave.h"

#include <string>
#include <vector>

namespace game {

// The saved form of an owned pet. A record without an item GUID stands for an empty pet slot.
struct PetSave {
    std::string ItemGuid;
    std::string PetName;
    game::TransformSave TransformSave;
    float Experience = 0.0f;
    float Energy = 0.0f;  // 0..100
    float Food = 0.0f;    // 0..100
    int ColorVariation = 0;
    std::vector<CountdownSave> CountdownSaves;

    // True for the record of an empty pet slot.
    bool IsEmpty() const { return ItemGuid.empty(); }

    bool operator==(const PetSave&) const = default;
};

}  // namespace game
