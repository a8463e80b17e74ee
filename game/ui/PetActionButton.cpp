/*
 * Works out what a trick's button shows and whether it can be pressed. SetData stores the pet and
 * trick and runs EvaluateState, which applies three tests in turn: availability, required item,
 * countdown; a later one can only switch the button off. While a countdown runs, Update rewrites
 * its text through RefreshCountdown, which goes back to EvaluateState once the time is up. A
 * change in availability or inventory is therefore picked up only at those two moments.
 */
#include "game/ui/PetActionButton.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/pets/Pet.h"
#include "game/pets/tricks/PetAction.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/ItemData.h"

#include <cmath>
#include <cstdio>

namespace game {
namespace {

constexpr int SECONDS_PER_HOUR = 3600;

void SetSprite(const engine::Ref<engine::ui::Image>& image, const std::string& sprite) {
    if (engine::ui::Image* target = image.Get()) target->SetSprite(sprite);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

bool InventoryHolds(const ItemData& itemData) {
    // False too when there is no hub or no inventory, so the trick then counts as lacking its
    // item.
    const GameManager* hub = GameManager::Instance();
    const InventoryController* inventory = hub ? hub->InventoryController() : nullptr;
    return inventory && inventory->HasItem(itemData);
}

}  // namespace

std::string PetActionButton::FormatCountdown(float seconds) {
    // Negative, infinite and NaN input counts as zero. For 3725.9 the total is 3725, giving 1
    // hour, 125 / 60 = 2 minutes and 5 seconds, so "1:02:05"; 125 gives "2:05".
    const int total = std::isfinite(seconds) && seconds > 0.0f ? static_cast<int>(seconds) : 0;
    const int hours = total / SECONDS_PER_HOUR;
    const int minutes = total % SECONDS_PER_HOUR / 60;
    char text[32];
    // Without the hours a long countdown would read as minutes past sixty.
    if (hours > 0) {
        std::snprintf(text, sizeof text, "%d:%02d:%02d", hours, minutes, total % 60);
    } else {
        std::snprintf(text, sizeof text, "%d:%02d", minutes, total % 60);
    }
    return text;
}

bool PetActionButton::IsInteractable() const {
    const engine::ui::Button* button = _actionButton.Get();
    return button && button->Interactable();
}

void PetActionButton::SetData(Pet* pet, const PetAction* petAction) {
    // A null pet or trick is stored too, but EvaluateState then returns at once, so its flags and
    // widgets keep their earlier state.
    _currentPet = engine::Ref<Pet>(pet);
    _currentPetAction = petAction;
    if (petAction) SetSprite(_actionIcon, petAction->Icon());
    EvaluateState();
}

void PetActionButton::EvaluateState() {
    const Pet* pet = _currentPet.Get();
    const PetAction* trick = _currentPetAction;
    if (!pet || !trick) return;
    const bool available = trick->IsAvailable(*pet);
    ShowUsable(available);
    Show(_requiredLevelContainer, !available);
    // Levels count from zero inside and from one on screen: a required level of 2 reads "3".
    if (engine::ui::Text* level = _requiredLevel.Get()) level->SetText(std::to_string(trick->RequiredLevel() + 1));

    // RequiredItem() is dereferenced below only under this flag, so RequiresItemAt must be true
    // only for a trick that has an item.
    _isRequireItem = trick->RequiresItemAt(pet->Level());
    SetSprite(_requiredItemIcon, _isRequireItem ? trick->RequiredItem()->Icon() : std::string());
    ShowBadge(_isRequireItem);
    if (_isRequireItem) {
        const bool held = InventoryHolds(*trick->RequiredItem());
        ShowRequiredItem(held);
        // Only ever switches off: holding the item must not make a trick usable that IsAvailable
        // refused.
        if (!held) ShowUsable(false);
    }

    const float countdown = pet->GetActionCountdown(trick->GUID());
    _isCountdown = countdown > 0.0f;
    Show(_countdownContainer, _isCountdown);
    if (!_isCountdown) return;
    // Runs last so that a waiting trick is disabled whatever the tests above found. The badge is
    // hidden too, yet _isRequireItem stays set for IsRequireItem().
    ShowUsable(false);
    ShowBadge(false);
    RefreshCountdown();
}

void PetActionButton::ShowUsable(bool usable) {
    SetSprite(_backgroundIcon, usable ? _activeActionSprite : _disabledActionSprite);
    if (engine::ui::Button* button = _actionButton.Get()) button->SetInteractable(usable);
}

void PetActionButton::ShowBadge(bool shown) {
    if (engine::ui::Image* badge = _requiredItemBackground.Get()) badge->Owner().SetActive(shown);
}

void PetActionButton::ShowRequiredItem(bool held) {
    SetSprite(_requiredItemBackground, held ? _activeRequirementSprite : _disabledRequirementSprite);
}

void PetActionButton::RefreshCountdown() {
    const Pet* pet = _currentPet.Get();
    // The flag spares buttons without a countdown the lookup each frame, and it is set before
    // EvaluateState calls here, so the first text appears at once.
    if (!_isCountdown || !pet || !_currentPetAction) return;
    const float countdown = pet->GetActionCountdown(_currentPetAction->GUID());
    if (countdown <= 0.0f) {
        // Run out while the menu is open: the button turns usable without reopening it.
        EvaluateState();
        return;
    }
    if (engine::ui::Text* text = _countdownText.Get()) text->SetText(FormatCountdown(countdown));
}

void PetActionButton::Update() { RefreshCountdown(); }

void PetActionButton::Describe(engine::TypeBuilder<PetActionButton>& t) {
    t.Base<ActionButtonBase>()
        .Field("_actionIcon", &PetActionButton::_actionIcon)
        .Field("_backgroundIcon", &PetActionButton::_backgroundIcon)
        .Field("_requiredItemIcon", &PetActionButton::_requiredItemIcon)
        .Field("_requiredItemBackground", &PetActionButton::_requiredItemBackground)
        .Field("_requiredLevel", &PetActionButton::_requiredLevel)
        .Field("_countdownText", &PetActionButton::_countdownText)
        .Field("_requiredLevelContainer", &PetActionButton::_requiredLevelContainer)
        .Field("_countdownContainer", &PetActionButton::_countdownContainer)
        .Field("_activeActionSprite", &PetActionButton::_activeActionSprite)
        .Field("_disabledActionSprite", &PetActionButton::_disabledActionSprite)
        .Field("_activeRequirementSprite", &PetActionButton::_activeRequirementSprite)
        .Field("_disabledRequirementSprite", &PetActionButton::_disabledRequirementSprite);
}

}  // namespace game
