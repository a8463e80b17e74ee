#pragma once

#include "engine/content/TypeBuilder.h"
#include "game/core/TransformSave.h"

#include <string>

namespace game {

// The saved form of a world or inventory item: its definition's GUID, pose, colour variation, and
// its amount and time, each -1 where the item has no such value.
struct ItemDataSave {
    static constexpr int NO_AMOUNT = -1;
    static constexpr float NO_TIME = -1.0f;

    std::string ItemGuid;
    game::TransformSave TransformSave;
    int ColorVariation = 0;
    int CurrentAmount = NO_AMOUNT;
    float CurrentTime = NO_TIME;

    bool operator==(const ItemDataSave&) const = default;

    // The world scene authors its initial house furniture as a list of these.
    static void Describe(engine::TypeBuilder<ItemDataSave>& t) {
        t.Field("ItemGuid", &ItemDataSave::ItemGuid)
            .Field("TransformSave", &ItemDataSave::TransformSave)
            .Field("ColorVariation", &ItemDataSave::ColorVariation)
            .Field("CurrentAmount", &ItemDataSave::CurrentAmount)
            .Field("CurrentTime", &ItemDataSave::CurrentTime);
    }
};

}  // namespace game
