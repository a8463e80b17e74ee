#pragma once

#include "game/core/TransformSave.h"
#include "platform/save/SaveSerializer.h"

namespace game {

// Writes and reads a position with its rotation.
class SavType_TransformSave final : public platform::SaveSerializer<TransformSave> {
public:
    static constexpr const char* SAV_POSITION = "SavPosition";
    static constexpr const char* SAV_ROTATION = "SavRotation";

    static const SavType_TransformSave Instance;

    void Write(platform::SaveWriter& writer, const TransformSave& record) const override;
    void ReadInto(platform::SaveReader& reader, TransformSave& record) const override;
};

}  // namespace game
