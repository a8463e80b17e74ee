#include "game/save/SavType_PetController.h"

#include "game/save/SavType_PetSave.h"
#include "game/save/SaveProperties.h"

#include <array>
#include <optional>

namespace game {

const SavType_PetController SavType_PetController::Instance;

void SavType_PetController::Write(platform::SaveWriter& writer, const PetController& registry) const {
    writer.WriteRecordArray(SAV_PETS, &registry.SavedPets());
}

void SavType_PetController::ReadInto(platform::SaveReader& reader, PetController& registry) const {
    using C = PetController;
    static constexpr std::array<save::PropertyRead<C>, 1> PROPERTIES{{
        {SAV_PETS,
         [](platform::SaveReader& r, C& c) {
             std::optional<std::vector<PetSave>> read;
             if (r.ReadRecordArray(read)) c.SetSavedPets(read ? &*read : nullptr);
         }},
    }};
    save::ReadProperties<C>(reader, registry, PROPERTIES);
}

}  // namespace game
