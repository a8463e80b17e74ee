#pragma once

#include "engine/content/Asset.h"
#include "engine/content/TypeBuilder.h"
#include "game/pets/PetSlotData.h"

#include <vector>

namespace game {

// The pet slots that can be bought; their number is the most slots a player can have.
class PetSlotCollection : public engine::Asset {
public:
    int SlotLimit() const { return static_cast<int>(_petSlotDataList.size()); }
    // The entry at `index`, which must lie within the list.
    const PetSlotData& GetPetSlotData(int index) const { return _petSlotDataList.at(static_cast<size_t>(index)); }

    static void Describe(engine::TypeBuilder<PetSlotCollection>& t) {
        t.Field("_petSlotDataList", &PetSlotCollection::_petSlotDataList);
    }

private:
    std::vector<PetSlotData> _petSlotDataList;
};

}  // namespace game
