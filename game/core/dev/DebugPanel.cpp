/*
 * Carries out a developer panel's commands on the running game: pet needs and levels, scene jumps,
 * ads, the save file, new items and a furniture listing. Commands reach the game through the hub
 * and the platform services, and skip a manager or widget that is absent. Pet edits share one
 * path: LivePets gathers the pets, each takes the value, and SaveAfterPetChange writes the result.
 * A level change depends on that save, because it then loads the world again.
 */
#include "game/core/dev/DebugPanel.h"

#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/ItemDataSave.h"
#include "game/core/LoadingManager.h"
#include "game/pets/LevelConfig.h"
#include "game/pets/Pet.h"
#include "game/pets/PetController.h"
#include "game/ui/UIController.h"
#include "game/world/Player.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemController.h"
#include "game/world/items/ItemData.h"
#include "platform/Platform.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

namespace game {
namespace {

constexpr float MIN_NEED = 0.0f;
constexpr float MAX_NEED = 100.0f;
constexpr const char* FAKE_CRASH = "FAKE CRASH";

platform::Platform& Services() { return engine::Runtime::Get().Platform(); }

GameManager* Hub() { return GameManager::Instance(); }

// Every live owned pet; none outside the world scene.
std::vector<Pet*> LivePets() {
    const GameManager* hub = Hub();
    PetController* registry = hub ? hub->PetController() : nullptr;
    // This is a copy, so dropping the null entries below leaves the registry's own list as it was.
    std::vector<Pet*> pets = registry ? registry->Pets() : std::vector<Pet*>{};
    std::erase(pets, nullptr);
    return pets;
}

void SetText(const engine::Ref<engine::ui::Text>& text, std::string value) {
    if (engine::ui::Text* label = text.Get()) label->SetText(std::move(value));
}

void SetInteractable(const engine::Ref<engine::ui::Button>& button, bool interactable) {
    if (engine::ui::Button* control = button.Get()) control->SetInteractable(interactable);
}

// A float as the shortest text that reads back the same; a negative zero reads as 0.
std::string Number(float value) {
    char buffer[32];
    // Adding 0.0f turns -0.0f into +0.0f and leaves other numbers unchanged, so no text reads
    // "-0".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value + 0.0f);
    return error == std::errc() ? std::string(buffer, end) : std::string("NaN");
}

std::string Triple(engine::Vector3 v) { return "(" + Number(v.x) + ", " + Number(v.y) + ", " + Number(v.z) + ")"; }

}  // namespace

void DebugPanel::OnEnable() {
    UpdateAdButtons();
    ShowInformation();
}

void DebugPanel::ShowInformation() {
    SetText(_isIAPsInitializedText, Services().Store().IsStarted() ? "IAPs initialized: true" : "IAPs initialized: false");
}

void DebugPanel::UpdateAdButtons() {
    platform::Ads& ads = Services().AdNetwork();
    SetInteractable(_rewardedVideoButton, ads.IsRewardedVideoAvailable());
    SetInteractable(_interstitialButton, ads.IsInterstitialReady());
    // Shown on screen only: the id goes to no log and no file.
    SetText(_adsIdText, ads.AdvertiserId());
}

void DebugPanel::SetGameSpeed(float speed) {
    // An infinite or NaN scale would spread into the times computed from it.
    if (!std::isfinite(speed)) return;
    engine::Runtime::Get().GetTime().SetTimeScale(speed);
}

float DebugPanel::LoyaltyExperience(int loyaltyLevel) const {
    // Gives the reference below an empty list to bind to when there is no level config.
    const std::vector<float> none;
    const std::vector<float>& thresholds = _levelConfig ? _levelConfig->RequiredExperience() : none;
    // The empty test also protects size() - 1 below, which would wrap round to a huge index.
    if (loyaltyLevel <= 0 || thresholds.empty()) return 0.0f;
    // Levels above the last threshold would read past the list: they mean the top level.
    const size_t index = std::min(static_cast<size_t>(loyaltyLevel - 1), thresholds.size() - 1);
    // With three thresholds, level 2 reads index 1, and level 7 is held to index 2.
    return thresholds[index];
}

void DebugPanel::SetLoyaltyLevel(int loyaltyLevel) {
    const float experience = LoyaltyExperience(loyaltyLevel);
    for (Pet* pet : LivePets()) pet->SetExperience(experience);
    // Must come before the world is loaded, or the rebuilt pets would get the experience they had
    // before.
    SaveAfterPetChange();
    // The pets take their level, scale and speeds from the save when the world is built again.
    if (GameManager* hub = Hub()) {
        const Player* player = Player::Instance();
        // The player is put back where they stand now; the configured world position serves only
        // when there is no player.
        hub->LoadWorldScene(player ? player->GetTransform().Position() : _worldPosition);
    }
}

// Food and energy pass their setter as a member pointer, so both share the same range check and
// save.
void DebugPanel::SetFood(float value) { SetNeedOfEveryPet(&PetBase::SetFood, value); }

void DebugPanel::SetEnergy(float value) { SetNeedOfEveryPet(&PetBase::SetEnergy, value); }

void DebugPanel::SetNeedOfEveryPet(void (PetBase::*setNeed)(float), float value) const {
    // A need typed by a developer is kept within the needs' range; NaN changes nothing.
    if (std::isnan(value)) return;
    // 150 becomes 100 and -5 becomes 0. Infinities are clamped as well, which leaves NaN as the
    // one value needing its own test.
    const float need = std::clamp(value, MIN_NEED, MAX_NEED);
    for (Pet* pet : LivePets()) (pet->*setNeed)(need);
    SaveAfterPetChange();
}

void DebugPanel::SaveAfterPetChange() const {
    const GameManager* hub = Hub();
    LoadingManager* saves = hub ? hub->LoadingManager() : nullptr;
    // The flag is true only while a world registry is announced to the hub, so a save made
    // elsewhere is told that no world is loaded.
    if (saves) saves->SaveAllData(hub->WorldSceneManager() != nullptr);
}

void DebugPanel::WorldPortal() {
    if (GameManager* hub = Hub()) hub->LoadWorldScene(_worldPosition);
}

void DebugPanel::ShopPortal() {
    if (GameManager* hub = Hub()) hub->LoadShopScene(_shopPosition, true);
}

void DebugPanel::ShowRewardedVideo() {
    platform::Ads& ads = Services().AdNetwork();
    // Tested before subscribing, so no listener is left waiting for an ad that was not available.
    if (!ads.IsRewardedVideoAvailable()) return;
    // The listener leaves the network with the reward it waited for.
    auto token = std::make_shared<platform::Ads::Rewarded::Token>(0);
    *token = ads.RewardedVideoRewarded().Subscribe([&ads, token, panel = engine::Ref<DebugPanel>(this)](const std::string&) {
        // Subscribe returns the token only after this lambda has been built, so the lambda holds a
        // shared pointer to it and reads the value when the reward arrives.
        ads.RewardedVideoRewarded().Unsubscribe(*token);
        // The panel may be gone by the time the reward comes. The weak lookup then gives null, and
        // the listener just unsubscribes.
        if (DebugPanel* shown = panel.Get()) shown->UpdateAdButtons();
    });
    // Comes after the subscription, so a reward reported during this very call is heard too.
    ads.ShowRewardedVideo();
}

void DebugPanel::ShowInterstitial() {
    Services().AdNetwork().ShowInterstitial();
    // Reads the availability again, since the request may have used up the interstitial that was
    // ready.
    UpdateAdButtons();
}

void DebugPanel::ClearSavedData() {
    const GameManager* hub = Hub();
    if (LoadingManager* saves = hub ? hub->LoadingManager() : nullptr) saves->DeleteSaveFile();
    // Requested whether or not there was a loading manager to delete the file.
    Services().Quit().Request();
}

void DebugPanel::AddItem(ItemData* itemData) {
    const engine::Template* prefab = itemData ? itemData->ItemPrefab() : nullptr;
    // The item component exists only on an instance, so the template has to be instantiated before
    // anything can be added to the inventory.
    engine::GameObject* object = prefab ? engine::Instantiate(*prefab) : nullptr;
    if (!object) return;
    if (Item* item = object->GetComponent<Item>()) {
        // On success the new object is left alone here; only the failure path below destroys it.
        item->AddToInventory();
        return;
    }
    // The template cannot be null at this point, because an object was made from it.
    platform::Log::Warning("Template " + prefab->Path() + " holds no item; nothing was added");
    // Without this the useless instance would stay in the scene after each failed attempt.
    engine::Runtime::Get().Destroy(*object);
}

std::string DebugPanel::FurnitureText(const std::vector<ItemDataSave>& records) {
    std::string text;
    for (const ItemDataSave& record : records) {
        text += "ItemGuid: " + record.ItemGuid + " \n";
        text += "Position: " + Triple(record.TransformSave.Position) + " \n";
        // Written as Euler angles, the form content uses for a saved rotation, rather than as four
        // quaternion components.
        text += "Rotation: " + Triple(record.TransformSave.Rotation.EulerAngles()) + " \n \n";
    }
    return text;
}

void DebugPanel::GenerateFurnitureData() {
    const GameManager* hub = Hub();
    const ItemController* items = hub ? hub->ItemController() : nullptr;
    // Without an item controller the field is emptied, so an earlier listing does not pass for a
    // current one.
    SetText(_inputField, items ? FurnitureText(items->SavHouseFurniture()) : std::string());
}

// Nothing is thrown here: the report gets a fixed text and control returns to the caller.
void DebugPanel::SendMishapFakeCrash() { Services().CrashReporting().LogException(FAKE_CRASH); }

void DebugPanel::ShowRateUs() {
    if (UIController* ui = UIController::Instance()) ui->ShowRateUs();
}

void DebugPanel::Describe(engine::TypeBuilder<DebugPanel>& t) {
    // The names are plain strings, so renaming a C++ member does not change them. Content that
    // refers to a field or method by name depends on the string staying the same.
    t.Field("_levelConfig", &DebugPanel::_levelConfig)
        .Field("_worldPosition", &DebugPanel::_worldPosition)
        .Field("_shopPosition", &DebugPanel::_shopPosition)
        .Field("_adsIdText", &DebugPanel::_adsIdText)
        .Field("_isIAPsInitializedText", &DebugPanel::_isIAPsInitializedText)
        .Field("_rewardedVideoButton", &DebugPanel::_rewardedVideoButton)
        .Field("_interstitialButton", &DebugPanel::_interstitialButton)
        .Field("_inputField", &DebugPanel::_inputField)
        .Field("_bedsideTable", &DebugPanel::_bedsideTable)
        .Field("_bookshelf", &DebugPanel::_bookshelf)
        .Field("_drawers", &DebugPanel::_drawers)
        .Field("_floorLamp", &DebugPanel::_floorLamp)
        .Field("_plantPot", &DebugPanel::_plantPot)
        .Field("_sofa", &DebugPanel::_sofa)
        .Field("_trashCan", &DebugPanel::_trashCan)
        .Field("_tvStand", &DebugPanel::_tvStand)
        .Field("_doubleBed", &DebugPanel::_doubleBed)
        .Method("UpdateAdButtons", &DebugPanel::UpdateAdButtons)
        .Method("SetGameSpeed", &DebugPanel::SetGameSpeed)
        .Method("SetLoyaltyLevel", &DebugPanel::SetLoyaltyLevel)
        .Method("SetFood", &DebugPanel::SetFood)
        .Method("SetEnergy", &DebugPanel::SetEnergy)
        .Method("WorldPortal", &DebugPanel::WorldPortal)
        .Method("ShopPortal", &DebugPanel::ShopPortal)
        .Method("ShowRewardedVideo", &DebugPanel::ShowRewardedVideo)
        .Method("ShowInterstitial", &DebugPanel::ShowInterstitial)
        .Method("ClearSavedData", &DebugPanel::ClearSavedData)
        .Method("AddItem", &DebugPanel::AddItem)
        .Method("AddBedsideTable", &DebugPanel::AddBedsideTable)
        .Method("AddBookshelf", &DebugPanel::AddBookshelf)
        .Method("AddDrawers", &DebugPanel::AddDrawers)
        .Method("AddFloorLamp", &DebugPanel::AddFloorLamp)
        .Method("AddPlantPot", &DebugPanel::AddPlantPot)
        .Method("AddSofa", &DebugPanel::AddSofa)
        .Method("AddTrashCan", &DebugPanel::AddTrashCan)
        .Method("AddTVStand", &DebugPanel::AddTVStand)
        .Method("AddDoubleBed", &DebugPanel::AddDoubleBed)
        .Method("GenerateFurnitureData", &DebugPanel::GenerateFurnitureData)
        .Method("SendMishapFakeCrash", &DebugPanel::SendMishapFakeCrash)
        .Method("ShowRateUs", &DebugPanel::ShowRateUs);
}

}  // namespace game
