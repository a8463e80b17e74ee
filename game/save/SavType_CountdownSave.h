#pragma once

#include "game/core/CountdownSave.h"
#include "platform/save/SaveSerializer.h"

namespace game {

// Writes and reads a running trick countdown.
class SavType_CountdownSave final : public platform::SaveSerializer<CountdownSave> {
public:
    static constexpr const char* SAV_GUID = "SavGUID";
    static constexpr const char* SAV_DURATION = "SavDuration";

    static const SavType_CountdownSave Instance;

    void Write(platform::SaveWriter& writer, const CountdownSave& record) const override;
    void ReadInto(platform::SaveReader& reader, CountdownSave& record) const override;
};

}  // namespace game
