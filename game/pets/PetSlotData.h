#pragma once

#include "engine/content/TypeBuilder.h"

namespace game {

// One pet slot that can be bought, with its prices.
struct PetSlotData {
    int SlotIndex = 0;
    int PrimaryCurrencyPrice = 0;    // coins
    int SecondaryCurrencyPrice = 0;  // diamonds

    static void Describe(engine::TypeBuilder<PetSlotData>& t) {
        t.Field("SlotIndex", &PetSlotData::SlotIndex)
            .Field("PrimaryCurrencyPrice", &PetSlotData::PrimaryCurrencyPrice)
            .Field("SecondaryCurrencyPrice", &PetSlotData::SecondaryCurrencyPrice);
    }
};

}  // namespace game
