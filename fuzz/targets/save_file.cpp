// A whole save.json: the store reads it, every key is looked up and read as each kind of record.
#include "fuzz/FuzzInput.h"
#include "fuzz/SaveRecords.h"
#include "game/core/LoadingManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char* const KEYS[] = {
        game::LoadingManager::SAV_PLAYER,          game::LoadingManager::SAV_ITEM_CONTROLLER,
        game::LoadingManager::SAV_INVENTORY_CONTROLLER, game::LoadingManager::SAV_PET_CONTROLLER,
        game::LoadingManager::SAV_PLAYER_HOUSE,    game::LoadingManager::SAV_QUEST_MANAGER,
        game::LoadingManager::SAV_NPC_CONTROLLER,  game::LoadingManager::SAV_GAME_MANAGER,
    };
    const std::filesystem::path file = fuzz::WriteScratch("save.json", fuzz::Text(data, size));
    platform::SaveStore store(file);
    for (size_t kind = 0; kind < fuzz::RecordKinds(); ++kind) {
        const char* key = KEYS[kind % std::size(KEYS)];
        if (store.KeyExists(key)) fuzz::LoadRecord(store, kind, key);
    }
    fuzz::ClearScratch();
    return 0;
}
