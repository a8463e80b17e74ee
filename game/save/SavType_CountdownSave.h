/*
 * Declares the shared serializer for trick countdowns, reached through Instance because the
 * constructor is private.
 */
#pragma once

#include "game/core/CountdownSave.h"
#include "game/save/SaveProperties.h"

namespace game {

// Writes and reads a running trick countdown.
class SavType_CountdownSave final : public save::PropertySerializer<CountdownSave> {
public:
    // Renaming a key cuts the link to countdowns already saved under it.
    static constexpr const char* SAV_GUID = "SavGUID";
    static constexpr const char* SAV_DURATION = "SavDuration";

    static const SavType_CountdownSave Instance;

private:
    SavType_CountdownSave();
    static std::span<const save::Property<CountdownSave>> Properties();
};

}  // namespace game
