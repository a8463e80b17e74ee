#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"

#include <functional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace game {

// Writes the game's eight records under their keys and reads them back into the live objects;
// decides what a full save holds, and runs the auto-save. A persistent component on the hub.
// A record is written only once its key was loaded this run (read, or found absent: a new
// game's own state), so a save before the start-up finished can never write defaults over the
// player's progress. A full save is one write of all its records.
class LoadingManager : public engine::Component {
public:
    static constexpr const char* SAV_PLAYER = "SavPlayer";
    static constexpr const char* SAV_ITEM_CONTROLLER = "SavItemController";
    static constexpr const char* SAV_INVENTORY_CONTROLLER = "SavInventoryController";
    static constexpr const char* SAV_PET_CONTROLLER = "SavPetController";
    static constexpr const char* SAV_PLAYER_HOUSE = "SavPlayerHouse";
    static constexpr const char* SAV_QUEST_MANAGER = "SavQuestManager";
    static constexpr const char* SAV_NPC_CONTROLLER = "SavNpcController";
    static constexpr const char* SAV_GAME_MANAGER = "SavGameManager";

    void SavePlayer();
    // World scene only.
    void SaveItems();
    void SaveInventory();
    // With isUpdateSavedPets, and only in the world scene, the records are first rebuilt from the live pets.
    void SavePets(bool isUpdateSavedPets);
    // World scene only, and only while the house is dirty; the flag clears once written.
    void SavePlayerHouse();
    // Only while the quest record is dirty; the flag clears once written.
    void SaveQuestManager();
    // World scene only.
    void SaveNPCs();
    // The settings record; never part of the full save.
    void SaveGameSettings();
    // The full save, in the fixed order, written at once; restarts both auto-save counts.
    void SaveAllData(bool isUpdateSavedPets);

    // Each only when the save file exists and holds the key; either way the key counts as loaded.
    void LoadPlayerData();
    void LoadInventory();
    // World items, pets, residents, house, settings, quests, in that order.
    void LoadWorldData();
    // Deletes the save file; until the next load of a key, no save writes it again.
    void DeleteSaveFile();
    // No save file, or no world-item record in it: a new world.
    bool IsItemControllerEmpty() const;

    // Restarts both auto-save counts from their delays.
    void ResetSavingDelay();
    // At least one finger touches the screen.
    bool IsTouchActive() const;

    // Seconds left before an auto-save may happen, and of the inactivity that triggers it.
    float CurrentDelay() const { return _currentDelay; }
    float CurrentInactiveDelay() const { return _currentInactiveDelay; }

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<LoadingManager>& t);

private:
    // Writes one record, or stages it while a full save gathers its records; `onWritten` runs
    // once the record is in the file. An owner that is absent, whose record has no serializer
    // yet, or whose key was not loaded writes nothing; the store logs a failed write.
    template <class T>
    void Write(const char* key, const T* owner, std::function<void()> onWritten = nullptr);
    // Writes what was staged; the actions of the records written run after a good write.
    void Commit();
    template <class T>
    void Read(const char* key, T* owner);
    bool HasRecord(const char* key, const std::type_info& type);
    bool WasLoaded(const char* key);
    bool IsWorldSceneLoaded() const;

    float _autoSavingDelay = 180.0f;
    float _autoSavingInactiveDelay = 3.0f;
    float _currentDelay = 10000.0f;
    float _currentInactiveDelay = 10000.0f;
    std::set<std::string> _reportedWithoutRecord;
    std::set<std::string> _loadedKeys;
    std::set<std::string> _reportedNotLoaded;
    bool _isGatheringFullSave = false;
    std::vector<std::function<void()>> _whenWritten;
};

}  // namespace game
