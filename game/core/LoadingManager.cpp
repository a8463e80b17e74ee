/*
 * Carries records between the live game objects and the platform's save store. The save methods
 * find their owner through the hub or the player and pass it to Write, which stages the record
 * and, outside a full save, commits it straight away. Read marks a key as loaded, and Write
 * refuses keys without that mark, so loading has to come before saving. SaveAllData raises a flag
 * that holds back the commits until its records are staged, and Update calls it once two
 * countdowns have run out.
 */
#include "game/core/LoadingManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/input/InputService.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/pets/PetController.h"
#include "game/progression/QuestManager.h"
#include "game/world/NpcController.h"
#include "game/world/Player.h"
#include "game/world/PlayerHouse.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/ItemController.h"
#include "platform/Platform.h"
#include "platform/log/Log.h"
#include "platform/save/SaveSerializerRegistry.h"

namespace game {
namespace {

platform::SaveStore& Store() { return engine::Runtime::Get().Platform().Saves(); }

GameManager* Hub() { return GameManager::Instance(); }

// Calls the given hub getter, or yields null when there is no hub; Write and Read skip a null
// owner, so callers need no test of their own.
template <class T>
T* FromHub(T* (GameManager::*manager)() const) {
    GameManager* hub = Hub();
    return hub ? (hub->*manager)() : nullptr;
}

PlayerHouse* House() {
    Player* player = Player::Instance();
    return player ? player->PlayerHouse() : nullptr;
}

}  // namespace

bool LoadingManager::HasRecord(const char* key, const std::type_info& type) {
    if (platform::SaveSerializerRegistry::Find(type)) return true;
    // The owner's record comes with the owner's own work; say so once, not at every save.
    if (_reportedWithoutRecord.insert(key).second) {
        platform::Log::Info(std::string("No save record for ") + key + " yet; it is not written or read");
    }
    return false;
}

bool LoadingManager::WasLoaded(const char* key) {
    if (_loadedKeys.contains(key)) return true;
    if (_reportedNotLoaded.insert(key).second) {
        platform::Log::Info(std::string("Not saving ") + key + ": it was not loaded yet");
    }
    return false;
}

template <class T>
void LoadingManager::Write(const char* key, const T* owner, std::function<void()> onWritten) {
    // The null test must stay first, because typeid dereferences the owner.
    if (!owner || !HasRecord(key, typeid(*owner)) || !WasLoaded(key)) return;
    // A record that fails to stage returns before its action is queued, so a dirty flag is not
    // cleared for it.
    if (!Store().Stage(key, *owner)) return;
    if (onWritten) _whenWritten.push_back(std::move(onWritten));
    if (!_isGatheringFullSave) Commit();
}

// The queued actions are dropped when the write fails. A dirty house then keeps its flag, and the
// next SavePlayerHouse tries again.
void LoadingManager::Commit() {
    const bool written = Store().Commit().IsOk();
    // Taken out of the member before they run, so an action that saves again cannot change the
    // list being walked.
    const std::vector<std::function<void()>> actions = std::move(_whenWritten);
    _whenWritten.clear();
    if (!written) return;
    for (const std::function<void()>& action : actions) action();
}

template <class T>
void LoadingManager::Read(const char* key, T* owner) {
    if (!owner || !HasRecord(key, typeid(*owner))) return;
    // Marked before the file is looked at: a new game has no record to read, yet must be able to
    // save its first one.
    _loadedKeys.insert(key);
    platform::SaveStore& store = Store();
    if (!store.FileExists() || !store.KeyExists(key)) return;
    // A record that cannot be read is logged by the store with its key and property, and kept
    // aside before the file is next written; what was read before the fault stays.
    [[maybe_unused]] const platform::Status loaded = store.LoadInto(key, *owner);
}

bool LoadingManager::IsWorldSceneLoaded() const {
    const GameManager* hub = Hub();
    return hub && hub->WorldSceneManager();
}

void LoadingManager::SavePlayer() { Write(SAV_PLAYER, Player::Instance()); }

void LoadingManager::SaveItems() {
    if (IsWorldSceneLoaded()) Write(SAV_ITEM_CONTROLLER, FromHub(&GameManager::ItemController));
}

void LoadingManager::SaveInventory() { Write(SAV_INVENTORY_CONTROLLER, FromHub(&GameManager::InventoryController)); }

void LoadingManager::SavePets(bool isUpdateSavedPets) {
    PetController* pets = FromHub(&GameManager::PetController);
    // The live pets exist only in the world scene: a rebuild anywhere else would empty every record.
    if (pets && isUpdateSavedPets && IsWorldSceneLoaded()) pets->UpdateSavedPets();
    // Without a rebuild the records are written as the controller last held them.
    Write(SAV_PET_CONTROLLER, pets);
}

void LoadingManager::SavePlayerHouse() {
    PlayerHouse* house = House();
    if (!IsWorldSceneLoaded() || !house || !house->IsSaveHouseData()) return;
    // The flag is cleared in the callback, not here, because during a full save the record is only
    // staged at this point.
    Write(SAV_PLAYER_HOUSE, house, [written = engine::Ref<PlayerHouse>(house)] {
        if (PlayerHouse* saved = written.Get()) saved->SetIsSaveHouseData(false);
    });
}

// Unlike the house, quests are saved outside the world scene too.
void LoadingManager::SaveQuestManager() {
    QuestManager* quests = FromHub(&GameManager::QuestManager);
    if (!quests || !quests->IsSaveQuestData()) return;
    Write(SAV_QUEST_MANAGER, quests, [written = engine::Ref<QuestManager>(quests)] {
        if (QuestManager* saved = written.Get()) saved->SetIsSaveQuestData(false);
    });
}

void LoadingManager::SaveNPCs() {
    if (IsWorldSceneLoaded()) Write(SAV_NPC_CONTROLLER, FromHub(&GameManager::NpcController));
}

void LoadingManager::SaveGameSettings() { Write(SAV_GAME_MANAGER, Hub()); }

void LoadingManager::SaveAllData(bool isUpdateSavedPets) {
    // Without this restart the auto-save's expired counts would stay below zero and Update would
    // save again on the next idle frame.
    ResetSavingDelay();
    // Staged and written together, so the file never holds records of different moments.
    _isGatheringFullSave = true;
    SavePlayer();
    SaveItems();
    SaveInventory();
    SavePets(isUpdateSavedPets);
    SavePlayerHouse();
    SaveQuestManager();
    SaveNPCs();
    // Lowered before the commit, so a save made by one of the written actions commits itself
    // instead of staying staged.
    _isGatheringFullSave = false;
    Commit();
}

void LoadingManager::LoadPlayerData() { Read(SAV_PLAYER, Player::Instance()); }

void LoadingManager::LoadInventory() { Read(SAV_INVENTORY_CONTROLLER, FromHub(&GameManager::InventoryController)); }

void LoadingManager::LoadWorldData() {
    Read(SAV_ITEM_CONTROLLER, FromHub(&GameManager::ItemController));
    Read(SAV_PET_CONTROLLER, FromHub(&GameManager::PetController));
    Read(SAV_NPC_CONTROLLER, FromHub(&GameManager::NpcController));
    // The house is reached through the player; with no player it is not read, its key stays
    // unloaded and later house saves are refused.
    Read(SAV_PLAYER_HOUSE, House());
    Read(SAV_GAME_MANAGER, Hub());
    Read(SAV_QUEST_MANAGER, FromHub(&GameManager::QuestManager));
}

// The loaded keys are cleared even when the deletion fails, so saving stops in both cases.
void LoadingManager::DeleteSaveFile() {
    if (const platform::Status deleted = Store().DeleteFile(); !deleted) {
        platform::Log::Warning("The save file could not be deleted: " + deleted.Message());
    }
    // Nothing counts as loaded any more, so no later save (the one at quit) writes the old progress back.
    _loadedKeys.clear();
}

bool LoadingManager::IsItemControllerEmpty() const {
    platform::SaveStore& store = Store();
    return !store.FileExists() || !store.KeyExists(SAV_ITEM_CONTROLLER);
}

void LoadingManager::ResetSavingDelay() {
    _currentDelay = _autoSavingDelay;
    _currentInactiveDelay = _autoSavingInactiveDelay;
}

// Without an input service the screen counts as untouched, so the auto-save can still run.
bool LoadingManager::IsTouchActive() const {
    auto* input = engine::Runtime::Get().Service<engine::InputService>();
    return input && input->State().TouchCount() > 0;
}

void LoadingManager::Start() { ResetSavingDelay(); }

// Inactivity counts only after the first delay has run out. With the defaults, 180 seconds pass,
// then 3 untouched seconds trigger the save; a touch after 2 of them starts the 3 again. Outside
// the world scene the first delay keeps falling, so on return only the inactivity may be left to
// wait for.
void LoadingManager::Update() {
    const float frameSeconds = engine::Runtime::Get().GetTime().DeltaTime();
    _currentDelay -= frameSeconds;
    if (_currentDelay >= 0.0f || !IsWorldSceneLoaded()) return;
    if (IsTouchActive()) {
        _currentInactiveDelay = _autoSavingInactiveDelay;
        return;
    }
    _currentInactiveDelay -= frameSeconds;
    if (_currentInactiveDelay < 0.0f) SaveAllData(true);
}

// Loading and deleting are left out of the methods registered here; only saves and the delay
// restart can be called by name.
void LoadingManager::Describe(engine::TypeBuilder<LoadingManager>& t) {
    t.Field("_autoSavingDelay", &LoadingManager::_autoSavingDelay).Min(0)
        .Field("_autoSavingInactiveDelay", &LoadingManager::_autoSavingInactiveDelay).Min(0)
        .Method("SavePlayer", &LoadingManager::SavePlayer)
        .Method("SaveItems", &LoadingManager::SaveItems)
        .Method("SaveInventory", &LoadingManager::SaveInventory)
        .Method("SavePets", &LoadingManager::SavePets)
        .Method("SaveNPCs", &LoadingManager::SaveNPCs)
        .Method("SaveQuestManager", &LoadingManager::SaveQuestManager)
        .Method("SaveGameSettings", &LoadingManager::SaveGameSettings)
        .Method("SaveAllData", &LoadingManager::SaveAllData)
        .Method("ResetSavingDelay", &LoadingManager::ResetSavingDelay);
}

}  // namespace game
