/*
 * Runs the game's start-up and its moves between scenes, and gives access to the other managers.
 * Start waits for the privacy policy, then InitGame loads the save and enters the world. A move
 * typically saves first, fades in, loads the scene and ends in an On...Loaded step that sets up
 * the player, music and HUD; _playerPosition carries the arrival point across the load. Managers,
 * player and UI may be absent, so they are tested before use, and callbacks hold a Ref to the hub
 * because they can run after it is gone.
 */
#include "game/core/GameManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/core/LoadingManager.h"
#include "game/core/ShopSceneManager.h"
#include "game/core/WorldSceneManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/pets/PetController.h"
#include "game/progression/QuestManager.h"
#include "game/progression/TutorialManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/UIController.h"
#include "game/ui/UITransition.h"
#include "game/world/Player.h"
#include "game/world/PlayerController.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/ItemController.h"
#include "game/world/NpcController.h"
#include "game/services/NotificationManager.h"
#include "platform/Platform.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace game {
namespace {

platform::Platform& Services() { return engine::Runtime::Get().Platform(); }

// A setting within its range; NaN is no setting at all, so the current one stays.
std::optional<float> InRange(const char* setting, float value, float lowest, float highest) {
    // Has to come before the clamp: comparisons with NaN are false, so std::clamp would hand it
    // straight back. An ordinary number is pulled to the nearest end, so 1.7 in a range of 0 to 1
    // becomes 1.
    if (std::isnan(value)) {
        platform::Log::Warning(std::string("Ignored a ") + setting + " that is not a number");
        return std::nullopt;
    }
    return std::clamp(value, lowest, highest);
}

}  // namespace

// The remote configuration is requested without waiting for it, so a slow answer does not hold up
// the game. Without an accepted policy nothing more happens here; AcceptPrivacyPolicy goes on from
// there.
void GameManager::Start() {
    Services().Store().Start();
    FetchRemoteConfigValues();
    if (IsPrivacyPolicyAccepted()) {
        InitGame();
    } else if (UIController* ui = UIController::Instance()) {
        ui->ShowPrivacyPolicy();
    }
}

// --- Accessors ---

game::PetController* GameManager::PetController() const { return _petController.Get(); }
// Inside GameManager these names mean the accessors, which hide the classes of the same name, so
// the types are written with game:: in front. The result can be null, and callers test it.
game::InventoryController* GameManager::InventoryController() const { return _inventoryController.Get(); }
game::ItemController* GameManager::ItemController() const { return _itemController.Get(); }
game::NpcController* GameManager::NpcController() const { return _npcController.Get(); }
game::LoadingManager* GameManager::LoadingManager() const { return _loadingManager.Get(); }
game::TutorialManager* GameManager::TutorialManager() const { return _tutorialManager.Get(); }
game::AdsManager* GameManager::AdsManager() const { return _adsManager.Get(); }
game::AudioManager* GameManager::AudioManager() const { return _audioManager.Get(); }
game::QuestManager* GameManager::QuestManager() const { return _questManager.Get(); }
game::NotificationManager* GameManager::NotificationManager() const { return _notificationManager.Get(); }
game::WorldSceneManager* GameManager::WorldSceneManager() const { return _worldSceneManager.Get(); }
// The two scene managers are set at run time through setters like this one; unlike the other
// managers, they are not among the fields in Describe.
void GameManager::SetWorldSceneManager(game::WorldSceneManager* registry) { _worldSceneManager = registry; }
game::ShopSceneManager* GameManager::ShopSceneManager() const { return _shopSceneManager.Get(); }
void GameManager::SetShopSceneManager(game::ShopSceneManager* registry) { _shopSceneManager = registry; }

// The containers belong to the world scene, so this and the three getters after it return null
// while it is not loaded. The test also guards the use of WorldSceneManager().
engine::Transform* GameManager::FurnitureContainer() const {
    return IsWorldSceneLoaded() ? WorldSceneManager()->FurnitureContainer() : nullptr;
}

engine::Transform* GameManager::ItemsContainer() const {
    return IsWorldSceneLoaded() ? WorldSceneManager()->ItemsContainer() : nullptr;
}

engine::Transform* GameManager::PetsContainer() const {
    return IsWorldSceneLoaded() ? WorldSceneManager()->PetsContainer() : nullptr;
}

engine::Transform* GameManager::StrayPetContainer() const {
    return IsWorldSceneLoaded() ? WorldSceneManager()->StrayPetsContainer() : nullptr;
}

float GameManager::AudioVolume() const { return engine::AudioSource::ListenerVolume(); }

void GameManager::SetAudioVolume(float volume) {
    if (const auto inRange = InRange("sound volume", volume, 0.0f, 1.0f)) engine::AudioSource::SetListenerVolume(*inRange);
}

// A result of 0 can mean silence or a missing audio manager.
float GameManager::MusicVolume() const { return AudioManager() ? AudioManager()->MusicVolume() : 0.0f; }

void GameManager::SetMusicVolume(float volume) {
    const auto inRange = InRange("music volume", volume, 0.0f, 1.0f);
    game::AudioManager* audio = AudioManager();
    // NaN or a missing audio manager leaves the volume as it is.
    if (inRange && audio) audio->SetMusicVolume(*inRange);
}

// The value lives on the player's controller; 0 stands for having no player or no controller.
float GameManager::TouchSensitivity() const {
    const Player* player = Player::Instance();
    const game::PlayerController* controller = player ? player->PlayerController() : nullptr;
    return controller ? controller->TouchSensitivity() : 0.0f;
}

void GameManager::SetTouchSensitivity(float sensitivity) {
    const auto inRange = InRange("touch sensitivity", sensitivity, MIN_TOUCH_SENSITIVITY, MAX_TOUCH_SENSITIVITY);
    Player* player = Player::Instance();
    game::PlayerController* controller = player ? player->PlayerController() : nullptr;
    if (inRange && controller) controller->SetTouchSensitivity(*inRange);
}

// --- Start-up ---

void GameManager::FetchRemoteConfigValues() {
    engine::Runtime& runtime = engine::Runtime::Get();
    // The callback may come after this object is gone, so it holds a Ref and asks it again rather
    // than capturing this.
    _remoteConfigFetch.Start(runtime.Platform().RemoteConfiguration(), runtime.Queue(), 0.0,
                             [hub = engine::Ref<GameManager>(this)] {
                                 if (const GameManager* manager = hub.Get()) manager->OnRemoteConfigFetched();
                             });
}

void GameManager::OnRemoteConfigFetched() const {
    // Activated first, so the fetched values are in force when the prices are updated.
    Services().RemoteConfiguration().Activate();
    if (game::ItemController* items = ItemController()) items->UpdatePrices(true);
}

// A missing preference reads as 0, so a new player is asked; no value other than 1 counts as
// accepted.
bool GameManager::IsPrivacyPolicyAccepted() const { return Services().Prefs().GetInt(PREFS_PRIVACY_POLICY, 0) == 1; }

void GameManager::AcceptPrivacyPolicy() {
    // A preference that cannot be written still holds for this run; the store logs it.
    [[maybe_unused]] const platform::Status stored = Services().Prefs().SetInt(PREFS_PRIVACY_POLICY, 1);
    InitGame();
}

// Does its work once per hub, however often the policy is accepted. The flag is set before the
// loads, so a call made during them returns at once too.
void GameManager::InitGame() {
    if (_isGameStarted) return;
    _isGameStarted = true;
    Services().Social().Start();
    if (game::QuestManager* quests = QuestManager()) quests->ClearAchievementStates();
    if (game::LoadingManager* saves = LoadingManager()) {
        saves->LoadInventory();
        saves->LoadPlayerData();
    }
    // Read after the loads, so that a position they restore is the one carried into the world
    // scene.
    _playerPosition = PlayerWorldPosition();
    LoadWorldScene(_playerPosition);
}

void GameManager::OnPoopCollected() {
    Player* player = Player::Instance();
    if (!player) return;
    const int collected = player->CollectedPoopsRewardAmount() + 1;
    player->SetCollectedPoopsRewardAmount(collected);
    const bool videoReady = AdsManager() && AdsManager()->IsRewardedVideoAvailable();
    // The count must pass the threshold, not just reach it: with a threshold of 5, the sixth
    // pickup makes the offer. While no video is ready the count keeps growing, so the offer comes
    // with the first pickup after one is. The count goes back to 0 when the offer is due, even if
    // there is no UI to show it.
    if (collected <= _showAdsRewardPoopCount || !videoReady) return;
    player->SetCollectedPoopsRewardAmount(0);
    if (UIController* ui = UIController::Instance()) ui->ShowPoopsReward(_poopsAdsRewardAmount);
}

// Without a player this is the default vector, which callers cannot tell from a real position of
// that value.
engine::Vector3 GameManager::PlayerWorldPosition() const {
    const Player* player = Player::Instance();
    return player ? player->GetTransform().Position() : engine::Vector3{};
}

// --- Scene changes ---

void GameManager::SaveAll(bool isUpdateSavedPets) const {
    if (game::LoadingManager* saves = LoadingManager()) saves->SaveAllData(isUpdateSavedPets);
}

// Used when leaving scenes that have replaced the world, and for closing the pet collection
// outside the world; where the world is loaded, SaveAll(true) is called instead.
void GameManager::SavePetsAsRecorded() const {
    if (game::LoadingManager* saves = LoadingManager()) saves->SavePets(false);
}

// With a fade the operation is handed over and may run later; without one it runs before this
// returns. Callers must therefore do their saving beforehand and capture by value what the
// operation needs.
void GameManager::BehindFade(std::function<void()> sceneOperation) const {
    if (UITransition* fade = UITransition::Instance()) {
        fade->FadeIn(std::move(sceneOperation));
    } else {
        sceneOperation();
    }
}

// Single mode replaces the scenes that are loaded. The after-load step is a member function
// pointer, called on the hub if it still exists once the scene is in.
void GameManager::ReplaceScene(const std::string& sceneName, AfterLoad afterLoad) {
    const auto onLoaded = [hub = engine::Ref<GameManager>(this), afterLoad](engine::Scene&) {
        if (GameManager* manager = hub.Get()) (manager->*afterLoad)();
    };
    engine::Runtime::Get().Scenes().LoadScene(sceneName, engine::LoadMode::Single, onLoaded);
}

void GameManager::ReplaceSceneBehindFade(const std::string& sceneName, AfterLoad afterLoad) {
    BehindFade([hub = engine::Ref<GameManager>(this), sceneName, afterLoad] {
        if (GameManager* manager = hub.Get()) manager->ReplaceScene(sceneName, afterLoad);
    });
}

void GameManager::LoadShopScene(engine::Vector3 playerPosition, bool saveData) {
    _playerPosition = playerPosition;
    // Saving comes before the fade and the load, while the objects of the old scene are still
    // there to be saved.
    if (saveData) SaveAll(true);
    ReplaceSceneBehindFade(_shopSceneName, &GameManager::OnShopSceneLoaded);
}

void GameManager::CloseShopScene(engine::Vector3 playerPosition) {
    // Saves the quests alone; the world scene's contents are not loaded at this point.
    if (game::LoadingManager* saves = LoadingManager()) saves->SaveQuestManager();
    LoadWorldScene(playerPosition);
}

void GameManager::LoadWorldScene(engine::Vector3 playerPosition) {
    _playerPosition = playerPosition;
    ReplaceSceneBehindFade(_worldSceneName, &GameManager::OnWorldSceneLoaded);
}

void GameManager::LoadPetCollection() {
    if (IsWorldSceneLoaded()) SaveAll(true);
    // The collection is loaded on top of the current scene, which stays. That is why no arrival
    // position is stored here and the player is not placed again when the collection closes.
    BehindFade([hub = engine::Ref<GameManager>(this), sceneName = _petCollectionSceneName] {
        engine::Runtime::Get().Scenes().LoadScene(sceneName, engine::LoadMode::Additive, [hub](engine::Scene&) {
            if (GameManager* manager = hub.Get()) manager->OnPetCollectionLoaded();
        });
    });
}

void GameManager::UnloadPetCollection() {
    // The collection can lie over the world or over another scene such as the shop. A full save is
    // made with the world underneath; otherwise just the pets are saved.
    if (IsWorldSceneLoaded()) {
        SaveAll(true);
    } else {
        SavePetsAsRecorded();
    }
    BehindFade([hub = engine::Ref<GameManager>(this), sceneName = _petCollectionSceneName] {
        engine::Runtime::Get().Scenes().UnloadScene(sceneName, [hub] {
            if (GameManager* manager = hub.Get()) manager->OnPetCollectionUnloaded();
        });
    });
}

void GameManager::LoadShelter() {
    SaveAll(true);
    ReplaceSceneBehindFade(_shelterSceneName, &GameManager::OnShelterLoaded);
}

void GameManager::CloseShelter() {
    SavePetsAsRecorded();
    // The position is read now and becomes the arrival point, so the player comes back where they
    // stand at this moment.
    LoadWorldScene(PlayerWorldPosition());
}

void GameManager::LoadAgilityTrack(int petIndex) {
    SaveAll(true);
    // Remembered until CloseAgilityTrack, which uses it to find the pet's record again.
    _agiityTrackPetIndex = petIndex;
    // Goes without the fade, unlike the other scene changes here; OnAgilityTrackLoaded accordingly
    // has no FadeOut.
    ReplaceScene(_agilityTrackSceneName, &GameManager::OnAgilityTrackLoaded);
}

void GameManager::CloseAgilityTrack() {
    if (game::PetController* pets = PetController()) {
        std::vector<PetSave>& records = pets->SavedPets();
        // The list may have changed since the track was opened, so the index is checked again.
        // With 3 records, 0 to 2 pass, while -1 and 3 change nothing and the saving and scene
        // change still follow.
        if (_agiityTrackPetIndex >= 0 && static_cast<size_t>(_agiityTrackPetIndex) < records.size()) {
            records[static_cast<size_t>(_agiityTrackPetIndex)].Energy = 0.0f;
        }
    }
    // Must follow the change above, so that the spent energy is in the records when they are
    // saved.
    SavePetsAsRecorded();
    LoadWorldScene(PlayerWorldPosition());
}

// --- After-load steps ---

void GameManager::PlacePlayerOnArrival() const {
    Player* player = Player::Instance();
    if (!player) return;
    // The controller is switched off around the jump, so the position is not set while it is
    // active, and OnSceneChanged runs when the player already stands at the new place.
    player->EnableCharacterController(false);
    player->GetTransform().SetPosition(_playerPosition);
    player->EnableCharacterController(true);
    player->OnSceneChanged();
}

void GameManager::SwitchPlayerAndHud(bool isEnabled, bool disableAudioListener) const {
    if (Player* player = Player::Instance()) player->SetEnabled(isEnabled, disableAudioListener);
    if (UIController* ui = UIController::Instance()) ui->SetEnabled(isEnabled);
}

void GameManager::FadeOut() const {
    if (UITransition* fade = UITransition::Instance()) fade->FadeOut();
}

// The order matters. The arrival point is corrected by the world before the player is placed
// there, and the player is saved after that, so the save follows the new position. The world data
// is loaded before the furniture check, the tutorial, the quests and the UI, and the fade lifts
// last, so the setup stays behind it.
void GameManager::OnWorldSceneLoaded() {
    if (game::AudioManager* audio = AudioManager()) audio->SetWorldMusic();
    if (const game::WorldSceneManager* world = WorldSceneManager()) _playerPosition = world->ArrivalOnMesh(_playerPosition);
    PlacePlayerOnArrival();
    SwitchPlayerAndHud(true, false);
    if (UIController* ui = UIController::Instance()) ui->EnablePlayerInteraction(true);
    if (game::LoadingManager* saves = LoadingManager()) {
        saves->SavePlayer();
        saves->LoadWorldData();
    }
    HandleHouseFurnitureSave();
    if (game::TutorialManager* tutorial = TutorialManager()) tutorial->OnWorldSceneLoaded();
    if (game::QuestManager* quests = QuestManager()) quests->Init();
    if (UIController* ui = UIController::Instance()) ui->Init();
    FadeOut();
}

void GameManager::HandleHouseFurnitureSave() {
    game::LoadingManager* saves = LoadingManager();
    game::ItemController* items = ItemController();
    // Goes on only when the item controller is reported empty, as for a house with nothing saved
    // yet. Saved items would otherwise get the starting furniture added on top.
    if (!saves || !items || !IsWorldSceneLoaded() || !saves->IsItemControllerEmpty()) return;
    items->SpawnSavedItems(WorldSceneManager()->HouseFurnitureInitialSave(), items->HouseFurniture());
    // Saved at once, so the starting furniture is recorded without waiting for the next scene
    // change.
    saves->SaveItems();
}

// The player and HUD are not switched off as in the shelter; just the player's interaction is, and
// OnWorldSceneLoaded turns it on again.
void GameManager::OnShopSceneLoaded() {
    if (game::AudioManager* audio = AudioManager()) audio->SetShopMusic();
    PlacePlayerOnArrival();
    if (UIController* ui = UIController::Instance()) ui->EnablePlayerInteraction(false);
    FadeOut();
    if (game::TutorialManager* tutorial = TutorialManager()) tutorial->OnShopSceneLoaded();
}

void GameManager::OnShelterLoaded() {
    // The shelter does not place the player: they are told of the change and then switched off
    // together with the HUD, until the world scene turns both on again.
    if (Player* player = Player::Instance()) player->OnSceneChanged();
    if (game::AudioManager* audio = AudioManager()) audio->SetAdditionalMusic();
    SwitchPlayerAndHud(false, false);
    FadeOut();
}

void GameManager::OnPetCollectionLoaded() {
    if (Player* player = Player::Instance()) player->OnSceneChanged();
    SwitchPlayerAndHud(false, false);
    FadeOut();
}

// Undoes the switch-off from OnPetCollectionLoaded. The scene underneath was not loaded again, so
// its own after-load step does not run, and the tutorial is told here which scene the player is
// back in.
void GameManager::OnPetCollectionUnloaded() {
    SwitchPlayerAndHud(true, false);
    FadeOut();
    game::TutorialManager* tutorial = TutorialManager();
    if (!tutorial) return;
    if (IsWorldSceneLoaded()) {
        tutorial->OnWorldSceneLoaded();
    } else if (ShopSceneManager()) {
        tutorial->OnShopSceneLoaded();
    }
}

void GameManager::OnAgilityTrackLoaded() {
    if (Player* player = Player::Instance()) player->OnSceneChanged();
    // Here the audio listener is disabled along with the player, which the shelter and the pet
    // collection do not ask for.
    SwitchPlayerAndHud(false, true);
}

// Lists the fields and methods the engine can reach by name. OneOf and Min apply to the field just
// before them, so a new field must not be put between a scene name and its check. LoadShopScene,
// CloseShopScene and LoadWorldScene are bound to variants ending in At, not to the functions with
// those names above.
void GameManager::Describe(engine::TypeBuilder<GameManager>& t) {
    t.Field("_petController", &GameManager::_petController)
        .Field("_inventoryController", &GameManager::_inventoryController)
        .Field("_itemController", &GameManager::_itemController)
        .Field("_npcController", &GameManager::_npcController)
        .Field("_loadingManager", &GameManager::_loadingManager)
        .Field("_tutorialManager", &GameManager::_tutorialManager)
        .Field("_adsManager", &GameManager::_adsManager)
        .Field("_audioManager", &GameManager::_audioManager)
        .Field("_questManager", &GameManager::_questManager)
        .Field("_notificationManager", &GameManager::_notificationManager)
        .Field("_worldSceneName", &GameManager::_worldSceneName)
        .OneOf("scene", &engine::content::IsScene)
        .Field("_shopSceneName", &GameManager::_shopSceneName)
        .OneOf("scene", &engine::content::IsScene)
        .Field("_petCollectionSceneName", &GameManager::_petCollectionSceneName)
        .OneOf("scene", &engine::content::IsScene)
        .Field("_shelterSceneName", &GameManager::_shelterSceneName)
        .OneOf("scene", &engine::content::IsScene)
        .Field("_agilityTrackSceneName", &GameManager::_agilityTrackSceneName)
        .OneOf("scene", &engine::content::IsScene)
        .Field("_showAdsRewardPoopCount", &GameManager::_showAdsRewardPoopCount).Min(0)
        .Field("_poopsAdsRewardAmount", &GameManager::_poopsAdsRewardAmount).Min(0)
        .Method("AcceptPrivacyPolicy", &GameManager::AcceptPrivacyPolicy)
        .Method("OnPoopCollected", &GameManager::OnPoopCollected)
        .Method("LoadShopScene", &GameManager::LoadShopSceneAt)
        .Method("CloseShopScene", &GameManager::CloseShopSceneAt)
        .Method("LoadWorldScene", &GameManager::LoadWorldSceneAt)
        .Method("LoadPetCollection", &GameManager::LoadPetCollection)
        .Method("UnloadPetCollection", &GameManager::UnloadPetCollection)
        .Method("LoadShelter", &GameManager::LoadShelter)
        .Method("CloseShelter", &GameManager::CloseShelter)
        .Method("LoadAgilityTrack", &GameManager::LoadAgilityTrack)
        .Method("CloseAgilityTrack", &GameManager::CloseAgilityTrack)
        .Method("SetAudioVolume", &GameManager::SetAudioVolume)
        .Method("SetMusicVolume", &GameManager::SetMusicVolume)
        .Method("SetTouchSensitivity", &GameManager::SetTouchSensitivity);
}

}  // namespace game
