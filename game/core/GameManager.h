#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "game/core/Singleton.h"
#include "game/services/RemoteConfigFetch.h"

#include <functional>
#include <string>

namespace engine {
class Transform;
}

namespace game {

class AdsManager;
class AudioManager;
class InventoryController;
class ItemController;
class LoadingManager;
class NotificationManager;
class NpcController;
class PetController;
class QuestManager;
class ShopSceneManager;
class TutorialManager;
class WorldSceneManager;

// The persistent hub: holds every manager, runs the start-up with the privacy gate and every scene
// change with the saves it needs. Components reach the managers through GameManager::Instance().
class GameManager : public Singleton<GameManager> {
public:
    static constexpr const char* PREFS_PRIVACY_POLICY = "PREFS_PRIVACY_POLICY";
    // The look sensitivity's range; the authored default is 2.
    static constexpr float MIN_TOUCH_SENSITIVITY = 0.1f;
    static constexpr float MAX_TOUCH_SENSITIVITY = 10.0f;

    game::PetController* PetController() const;
    game::InventoryController* InventoryController() const;
    game::ItemController* ItemController() const;
    game::NpcController* NpcController() const;
    game::LoadingManager* LoadingManager() const;
    game::TutorialManager* TutorialManager() const;
    game::AdsManager* AdsManager() const;
    game::AudioManager* AudioManager() const;
    game::QuestManager* QuestManager() const;
    game::NotificationManager* NotificationManager() const;

    // The world registry while the world scene is loaded, else null: the one test of that.
    game::WorldSceneManager* WorldSceneManager() const;
    void SetWorldSceneManager(game::WorldSceneManager* registry);
    // The shop registry while the shop scene is loaded, else null.
    game::ShopSceneManager* ShopSceneManager() const;
    void SetShopSceneManager(game::ShopSceneManager* registry);

    // The world registry's parents of furniture, loose items, spawned pets and strays; null
    // outside the world scene.
    engine::Transform* FurnitureContainer() const;
    engine::Transform* ItemsContainer() const;
    engine::Transform* PetsContainer() const;
    engine::Transform* StrayPetContainer() const;

    // The pet slot raced on the agility track.
    int AgiityTrackPetIndex() const { return _agiityTrackPetIndex; }

    // The global listener volume, 0..1. Each setter clamps to the setting's range and ignores NaN.
    float AudioVolume() const;
    void SetAudioVolume(float volume);
    // The music's ceiling, 0..1: what fades reach, so a save during a fade keeps the setting.
    float MusicVolume() const;
    void SetMusicVolume(float volume);
    // The look sensitivity, within MIN/MAX_TOUCH_SENSITIVITY: reads the horizontal one, sets both.
    float TouchSensitivity() const;
    void SetTouchSensitivity(float sensitivity);

    // Starts a remote-configuration fetch (cache expiry 0); a good one refreshes every price.
    void FetchRemoteConfigValues();
    // The consent preference is exactly 1.
    bool IsPrivacyPolicyAccepted() const;
    // Stores the consent, then starts the game.
    void AcceptPrivacyPolicy();
    // Starts the game: records read, then the world loaded at the player. Once per run.
    void InitGame();
    // One more poop handed in; past the threshold, with a video ready, offers the poop ad reward.
    void OnPoopCollected();

    // The full save before the game ends (the quit popup's confirm, a window close, a
    // termination signal): pet records rebuilt only while the world scene is loaded.
    void SaveBeforeQuit() const { SaveAll(IsWorldSceneLoaded()); }

    // Scene changes; positions are world space.
    void LoadShopScene(engine::Vector3 playerPosition, bool saveData);
    void CloseShopScene(engine::Vector3 playerPosition);
    void LoadWorldScene(engine::Vector3 playerPosition);
    void LoadPetCollection();
    void UnloadPetCollection();
    void LoadShelter();
    void CloseShelter();
    void LoadAgilityTrack(int petIndex);
    void CloseAgilityTrack();

    void Start() override;

    static void Describe(engine::TypeBuilder<GameManager>& t);

private:
    // The same changes in a form content and scripts can call.
    void LoadShopSceneAt(float x, float y, float z, bool saveData) { LoadShopScene({x, y, z}, saveData); }
    void CloseShopSceneAt(float x, float y, float z) { CloseShopScene({x, y, z}); }
    void LoadWorldSceneAt(float x, float y, float z) { LoadWorldScene({x, y, z}); }

    bool IsWorldSceneLoaded() const { return WorldSceneManager() != nullptr; }
    engine::Vector3 PlayerWorldPosition() const;
    void SaveAll(bool isUpdateSavedPets) const;
    void SavePetsAsRecorded() const;

    // Runs the scene operation once the fade has closed (at once without a fade).
    void BehindFade(std::function<void()> sceneOperation) const;
    using AfterLoad = void (GameManager::*)();
    void ReplaceScene(const std::string& sceneName, AfterLoad afterLoad);
    void ReplaceSceneBehindFade(const std::string& sceneName, AfterLoad afterLoad);

    void OnWorldSceneLoaded();
    void OnShopSceneLoaded();
    void OnShelterLoaded();
    void OnPetCollectionLoaded();
    void OnPetCollectionUnloaded();
    void OnAgilityTrackLoaded();
    // Hand emptied, the player placed at the arrival point, movement back on.
    void PlacePlayerOnArrival() const;
    // Player and HUD off (or on) for the scenes that show their own screens.
    void SwitchPlayerAndHud(bool isEnabled, bool disableAudioListener) const;
    void FadeOut() const;
    void HandleHouseFurnitureSave();
    void OnRemoteConfigFetched() const;

    engine::Ref<game::PetController> _petController;
    engine::Ref<game::InventoryController> _inventoryController;
    engine::Ref<game::ItemController> _itemController;
    engine::Ref<game::NpcController> _npcController;
    engine::Ref<game::LoadingManager> _loadingManager;
    engine::Ref<game::TutorialManager> _tutorialManager;
    engine::Ref<game::AdsManager> _adsManager;
    engine::Ref<game::AudioManager> _audioManager;
    engine::Ref<game::QuestManager> _questManager;
    engine::Ref<game::NotificationManager> _notificationManager;

    std::string _worldSceneName;
    std::string _shopSceneName;
    std::string _petCollectionSceneName;
    std::string _shelterSceneName;
    std::string _agilityTrackSceneName;

    engine::Ref<game::WorldSceneManager> _worldSceneManager;
    engine::Ref<game::ShopSceneManager> _shopSceneManager;

    int _showAdsRewardPoopCount = 20;
    int _poopsAdsRewardAmount = 300;
    engine::Vector3 _playerPosition;
    int _agiityTrackPetIndex = 0;
    bool _isGameStarted = false;
    RemoteConfigFetch _remoteConfigFetch;
};

}  // namespace game
