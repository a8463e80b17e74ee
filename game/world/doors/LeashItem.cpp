/*
 * Leads pets and at most one stray, keeping their state, their behaviour trees, the player's speed
 * and the navigation arrow in step with what is held. Pets sit in _currentPets with their ropes at
 * the same index in _currentLeashes, so both lists must grow and shrink together. The stray is
 * held apart, without a rope. Use and CancelUse end the player's interaction first, and changes to
 * what is held are announced through RaiseAmountChanged. Update clears out pets that have ceased
 * to exist.
 */
#include "game/world/doors/LeashItem.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/content/SceneBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/core/WorldSceneManager.h"
#include "engine/content/Template.h"
#include "game/pets/Pet.h"
#include "game/world/Player.h"
#include "game/world/PlayerNavigation.h"
#include "game/world/doors/StrayPet.h"
#include "game/world/items/leash/Leash.h"

namespace game {
namespace {

PlayerNavigation* Navigation() {
    const Player* player = Player::Instance();
    return player ? player->PlayerNavigation() : nullptr;
}

void EndInteraction() {
    if (Player* player = Player::Instance()) player->StopInteractionWithObject();
}

void SetLeashSpeed(bool isLeashSpeed) {
    if (Player* player = Player::Instance()) player->SetLeashSpeed(isLeashSpeed);
}

// An animal without a behaviour tree is skipped; its leashed flag and state are set separately by
// the callers.
void SetLeashedVariable(const PetBase& pet, bool isLeashed) {
    if (engine::BehaviorTree* tree = pet.BehaviorTree()) tree->SetVariableValue("Leashed", isLeashed);
}

}  // namespace

void LeashItem::Use(Pet& pet) {
    // Ended before the check for room, so a full leash still releases the player from the
    // interaction.
    EndInteraction();
    if (IsFull()) return;
    LeashPet(pet);
    SetLeashSpeed(true);
    RaiseAmountChanged();
}

void LeashItem::CancelUse(Pet& pet) {
    EndInteraction();
    UnleashPet(pet);
    // The slower or faster leash pace lasts until the last pet is off; a stray still held does not
    // keep it.
    if (_currentPets.empty()) SetLeashSpeed(false);
    RaiseAmountChanged();
}

void LeashItem::Use(StrayPet& strayPet) {
    EndInteraction();
    if (IsFull()) return;
    const GameManager* hub = GameManager::Instance();
    const WorldSceneManager* world = hub ? hub->WorldSceneManager() : nullptr;
    PlayerNavigation* navigation = Navigation();
    // The arrow to the shelter needs both a navigation and a world manager; the stray is leashed
    // even without them.
    if (navigation && world) navigation->ShowNavigation(world->PetShelterPlace());
    _strayPet = &strayPet;
    strayPet.SetIsLeashed(true);
    strayPet.SetPetState(PetState::LEASH);
    if (engine::BehaviorTree* tree = strayPet.BehaviorTree()) tree->SetVariableValue("TargetDistance", _targetDistance);
    SetLeashedVariable(strayPet, true);
    RaiseAmountChanged();
}

void LeashItem::CancelUse(StrayPet& strayPet) {
    EndInteraction();
    if (PlayerNavigation* navigation = Navigation()) navigation->HideNavigation();
    // Only the stray actually held is released; cancelling for a different one leaves it on the
    // leash.
    if (_strayPet.Get() == &strayPet) ReleaseStray();
    RaiseAmountChanged();
}

void LeashItem::ReleaseStray() {
    if (StrayPet* stray = _strayPet.Get()) {
        stray->SetIsLeashed(false);
        stray->SetPetState(PetState::STAND);
        SetLeashedVariable(*stray, false);
    }
    // Reset even when the stray no longer exists, so no stale reference remains.
    _strayPet.Reset();
}

void LeashItem::UnleashAll() {
    // Taken before anything is released, because afterwards the count is zero and could not tell
    // whether there is a change to announce.
    const bool heldAny = LeashedCount() > 0;
    // Each pass shortens the list: a live front pet is removed by UnleashPet, a vanished one by
    // DropMissingPets. That is what ends the loop.
    while (!_currentPets.empty()) {
        PetBase* first = _currentPets.front().Get();
        if (first) UnleashPet(*first);
        else DropMissingPets();
    }
    ReleaseStray();
    if (!heldAny) return;
    if (PlayerNavigation* navigation = Navigation()) navigation->HideNavigation();
    SetLeashSpeed(false);
    RaiseAmountChanged();
}

void LeashItem::LeashPet(PetBase& pet) {
    _currentPets.emplace_back(&pet);
    Leash* rope = nullptr;
    if (_leashPrefab) {
        engine::GameObject* made = engine::Instantiate(*_leashPrefab, &GetTransform());
        rope = made ? made->GetComponent<Leash>() : nullptr;
    }
    engine::GameObject* start = _leashStartPoint.Get();
    // Without a start point the rope begins at the leash's own transform.
    if (rope) rope->SetLeashPoints(start ? &start->GetTransform() : &GetTransform(), pet.LeashPoint());
    // Added even when no rope could be made: a null entry keeps the ropes aligned with the pets.
    _currentLeashes.emplace_back(rope);
    pet.SetIsLeashed(true);
    pet.SetPetState(PetState::LEASH);
    if (engine::BehaviorTree* tree = pet.BehaviorTree()) tree->SetVariableValue("TargetDistance", _targetDistance);
    SetLeashedVariable(pet, true);
}

void LeashItem::UnleashPet(const PetBase& pet) {
    for (size_t i = 0; i < _currentPets.size(); ++i) {
        PetBase* leashed = _currentPets[i].Get();
        // Matched by address; a pet that is not on this leash falls through the loop and nothing
        // changes.
        if (leashed != &pet) continue;
        if (Leash* rope = _currentLeashes[i].Get()) engine::Runtime::Get().Destroy(rope->Owner());
        _currentPets.erase(_currentPets.begin() + static_cast<std::ptrdiff_t>(i));
        _currentLeashes.erase(_currentLeashes.begin() + static_cast<std::ptrdiff_t>(i));
        // The pointer was copied out of the list before the erase, so it still refers to the
        // removed pet.
        leashed->SetIsLeashed(false);
        leashed->SetPetState(PetState::STAND);
        SetLeashedVariable(*leashed, false);
        return;
    }
}

void LeashItem::DropMissingPets() {
    // Runs backwards so that an erase shifts only entries already checked. With a live pet at 0
    // and missing ones at 1 and 2, it erases 2, then 1, and keeps 0. For an empty list the test
    // fails before the unsigned index could be used.
    for (size_t i = _currentPets.size(); i-- > 0;) {
        if (_currentPets[i].Get()) continue;
        if (Leash* rope = _currentLeashes[i].Get()) engine::Runtime::Get().Destroy(rope->Owner());
        _currentPets.erase(_currentPets.begin() + static_cast<std::ptrdiff_t>(i));
        _currentLeashes.erase(_currentLeashes.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void LeashItem::Update() {
    const size_t before = _currentPets.size();
    DropMissingPets();
    // An unchanged size means no pet went missing, so listeners are not notified on every update.
    if (_currentPets.size() == before) return;
    if (_currentPets.empty()) SetLeashSpeed(false);
    RaiseAmountChanged();
}

int LeashItem::LeashedCount() const {
    // The stray counts like a pet, and references whose animal is gone count as nothing.
    int count = _strayPet.Get() ? 1 : 0;
    for (const engine::Ref<PetBase>& pet : _currentPets) count += pet.Get() ? 1 : 0;
    return count;
}

std::vector<PetBase*> LeashItem::CurrentPets() const {
    std::vector<PetBase*> pets;
    for (const engine::Ref<PetBase>& pet : _currentPets) {
        if (PetBase* alive = pet.Get()) pets.push_back(alive);
    }
    return pets;
}

std::vector<Leash*> LeashItem::CurrentLeashes() const {
    std::vector<Leash*> ropes;
    for (const engine::Ref<Leash>& rope : _currentLeashes) {
        // Missing ropes are left out, so positions in this result need not match those in
        // CurrentPets().
        if (Leash* alive = rope.Get()) ropes.push_back(alive);
    }
    return ropes;
}

std::string LeashItem::GetAmountTitle() const {
    // One pet and a stray with a CurrentAmount() of 3 read "2/3".
    return std::to_string(LeashedCount()) + "/" + std::to_string(CurrentAmount());
}

void LeashItem::ShowPreview(engine::Color color) {
    engine::LineRenderer* preview = _previewLeash.Get();
    if (!preview) return;
    preview->Owner().SetActive(true);
    preview->SetColor(color);
}

void LeashItem::Describe(engine::TypeBuilder<LeashItem>& t) {
    t.Base<PlainItem>()
        .Field("_leashStartPoint", &LeashItem::_leashStartPoint)
        .Field("_leashPrefab", &LeashItem::_leashPrefab)
        .Field("_targetDistance", &LeashItem::_targetDistance).Min(0)
        .Field("_previewLeash", &LeashItem::_previewLeash);
}

}  // namespace game
