#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"

#include <set>
#include <string>
#include <typeinfo>

namespace game {

// Writes the game's eight records under their keys and reads them back into the live objects;
// decides what a full save holds, and runs the auto-save. A persistent component on the hub.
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
    // With isUpdateSavedPets the records are first rebuilt from the live pets (world scene only).
    void SavePets(bool isUpdateSavedPets);
    // World scene only, and only while the house is dirty; the flag clears once written.
    void SavePlayerHouse();
    // Only while the quest record is dirty; the flag clears once written.
    void SaveQuestManager();
    // World scene only.
    void SaveNPCs();
    // The settings record; never part of the full save.
    void SaveGameSettings();
    // The full save, in the fixed order; restarts both auto-save counts.
    void SaveAllData(bool isUpdateSavedPets);

    // Each only when the save file exists and holds the key.
    void LoadPlayerData();
    void LoadInventory();
    // World items, pets, residents, house, settings, quests, in that order.
    void LoadWorldData();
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
    // Writes one record; false (logged) when it was not written. An owner that is absent, or
    // whose record has no serializer yet, writes nothing.
    template <class T>
    bool Write(const char* key, const T* owner);
    template <class T>
    void Read(const char* key, T* owner);
    bool HasRecord(const char* key, const std::type_info& type);
    bool IsWorldSceneLoaded() const;

    float _autoSavingDelay = 180.0f;
    float _autoSavingInactiveDelay = 3.0f;
    float _currentDelay = 10000.0f;
    float _currentInactiveDelay = 10000.0f;
    std::set<std::string> _reportedWithoutRecord;
};

}  // namespace game
