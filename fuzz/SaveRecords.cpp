/*
 * Reads a saved record as a chosen type and writes it back, so one call can exercise both
 * directions of that type's serializer. A table holds one instance of LoadAndSave per type, and
 * LoadRecord picks from it by number.
 */
#include "fuzz/SaveRecords.h"

#include "app/Registration.h"
#include "game/core/CountdownSave.h"
#include "game/core/ItemDataSave.h"
#include "game/core/PetSave.h"
#include "game/core/TransformSave.h"
#include "game/progression/AchievementProgression.h"
#include "game/progression/DailyRewardProgression.h"
#include "game/progression/QuestProgression.h"

namespace fuzz {
namespace {

template <class Record>
void LoadAndSave(platform::SaveStore& store, std::string_view key) {
    // Starts from default values on each call, so nothing carries over from an earlier input.
    Record record{};
    if (store.LoadInto(key, record).IsOk()) (void)store.Save(key, record);
}

using Loader = void (*)(platform::SaveStore&, std::string_view);

// The records that stand alone, without the component that owns them in a running game.
constexpr Loader LOADERS[] = {
    &LoadAndSave<game::PetSave>,
    &LoadAndSave<game::TransformSave>,
    &LoadAndSave<game::CountdownSave>,
    &LoadAndSave<game::ItemDataSave>,
    &LoadAndSave<game::QuestProgression>,
    &LoadAndSave<game::AchievementProgression>,
    &LoadAndSave<game::DailyRewardProgression>,
};

}  // namespace

// Taken from the table, so a new row there is counted without a change here.
size_t RecordKinds() { return std::size(LOADERS); }

void LoadRecord(platform::SaveStore& store, size_t kind, std::string_view key) {
    app::RegisterAll();  // the record serializers
    // The modulo lets a caller pass a raw byte: with 7 rows, kind 9 becomes 2, which is
    // CountdownSave.
    LOADERS[kind % std::size(LOADERS)](store, key);
}

}  // namespace fuzz
