#pragma once

#include "game/core/TransformSave.h"
#include "game/save/SaveProperties.h"

namespace game {

// Writes and reads a position with its rotation.
class SavType_TransformSave final : public save::PropertySerializer<TransformSave> {
public:
    static constexpr const char* SAV_POSITION = "SavPosition";
    static constexpr const char* SAV_ROTATION = "SavRotation";

    static const SavType_TransformSave Instance;

private:
    SavType_TransformSave();
    static std::span<const save::Property<TransformSave>> Properties();
};

}  // namespace game
