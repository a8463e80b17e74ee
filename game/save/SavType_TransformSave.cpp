/*
 * Saves a position and a rotation as two named properties.
 */
#include "game/save/SavType_TransformSave.h"

#include <array>

namespace game {

const SavType_TransformSave SavType_TransformSave::Instance;

SavType_TransformSave::SavType_TransformSave() : PropertySerializer(Properties()) {}

std::span<const save::Property<TransformSave>> SavType_TransformSave::Properties() {
    using T = TransformSave;
    // The two are read apart, so a save with only one of them leaves the other as it was.
    static constexpr std::array<save::Property<T>, 2> PROPERTIES{{
        save::Field<&T::Position>(SAV_POSITION),
        save::Field<&T::Rotation>(SAV_ROTATION),
    }};
    return PROPERTIES;
}

}  // namespace game
