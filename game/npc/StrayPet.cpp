/*
 * Runs a stray through four concerns: fleeing, the lure, the leash and poop. Enter and exit calls
 * keep the flee list and write Evade and EvadeTarget to the tree. Food in the player's hand starts
 * a lure, which sets Leashed and the sniffing animation; Tick then ends or restarts it as the
 * player moves or stands still. A leash counts as holding the stray while both refer to each
 * other. Lure and leash share the Leashed variable, so EndLure clears it only when the stray is
 * not leashed.
 */
#include "game/npc/StrayPet.h"

#include "engine/anim/Animator.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Runtime.h"
#include "game/npc/NPCBase.h"
#include "game/pets/PoopsData.h"
#include "game/ui/UIController.h"
#include "game/world/Player.h"
#include "game/world/doors/LeashItem.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemData.h"

namespace game {
namespace {

const int SNIFFING_PARAMETER = engine::Animator::StringToHash("Sniffing");

// Vectors closer than this count as equal: a player who stands still does not drift.
constexpr float VECTOR_EQUALITY_TOLERANCE = 0.00001f;

float Now() { return static_cast<float>(engine::Runtime::Get().GetTime().TimeSinceStart()); }
float FrameSeconds() { return engine::Runtime::Get().GetTime().DeltaTime(); }

}  // namespace

void StrayPet::Begin() {
    // The poop time starts at 0, so without this draw a poop would be due as soon as the clock
    // passes zero.
    DrawNextPoopTime();
    PetBase::Begin();
}

void StrayPet::InitBehaviourTreeValues() {
    engine::BehaviorTree* tree = BehaviorTree();
    if (!tree) return;
    tree->SetVariableValue("StrayPet", this);
    if (Player* player = Player::Instance()) tree->SetVariableValue("Player", &player->GetTransform());
    tree->SetVariableValue("Speed", _speed);
}

void StrayPet::Tick() {
    PetBase::Tick();
    if (IsBehaviorStarted()) UpdateLure();
}

// --- Taps and the leash ---

void StrayPet::WorldInteract(Player& player) {
    if (!IsBehaviorStarted() || !IsLeashActionAvailable(player)) return;
    // The cast cannot give null here, since IsLeashActionAvailable has just found a LeashItem in
    // the same hand.
    HandleLeashInHand(*dynamic_cast<LeashItem*>(player.HandItem()));
}

void StrayPet::StopWorldInteraction(Player&) {
    if (engine::BehaviorTree* tree = BehaviorTree()) tree->SetVariableValue("Interacting", false);
    if (UIController* ui = UIController::Instance()) ui->ShowStrayPetMenu(this, false);
}

bool StrayPet::IsLeashActionAvailable(const Player& player) const {
    if (!dynamic_cast<const LeashItem*>(player.HandItem())) return false;
    return engine::Vector3::Distance(player.GetTransform().Position(), GetTransform().Position()) < _leashDistance;
}

LeashItem* StrayPet::CurrentLeashItem() const {
    // A leash put away lets its stray go without telling it: only a leash that still holds it counts.
    LeashItem* leash = _currentLeashItem.Get();
    return leash && leash->GetStrayPet() == this ? leash : nullptr;
}

void StrayPet::HandleLeashInHand(LeashItem& leash) {
    if (LeashItem* holder = CurrentLeashItem()) {
        // Cleared before the leash is told, so if CancelUse comes back to this stray,
        // CurrentLeashItem already gives null. The leash let go is the one that holds the stray,
        // which need not be the one in hand.
        _currentLeashItem = {};
        holder->CancelUse(*this);
        return;
    }
    // Letting go above works in any state; only putting on a leash needs a standing stray.
    if (PetState() != PetState::STAND) return;
    leash.Use(*this);
    // A full leash refuses it; it is remembered only when it was taken.
    _currentLeashItem = engine::Ref<LeashItem>(leash.GetStrayPet() == this ? &leash : nullptr);
}

void StrayPet::OnDisable() {
    // Taken in at the shelter or hidden after a world load: it leaves whatever leash held it.
    LeashItem* holder = CurrentLeashItem();
    _currentLeashItem = {};
    if (holder) holder->CancelUse(*this);
}

// --- Lure ---

bool StrayPet::IsFood(const Item* item) const {
    // The treat and bone fields default to null, so without this check an item with no data would
    // count as food whenever one of them is unset.
    if (!item || !item->ItemData()) return false;
    return item->ItemData() == _treatItemData || item->ItemData() == _boneItemData;
}

bool StrayPet::HoldsFood(const Player& player) const { return IsFood(player.HandItem()); }

bool StrayPet::HasMoved(const Player& player) const {
    const engine::Vector3 moved = player.GetTransform().Position() - _lastPlayerPosition;
    // Compares squared lengths to spare a square root, hence the squared tolerance.
    return moved.SqrMagnitude() > VECTOR_EQUALITY_TOLERANCE * VECTOR_EQUALITY_TOLERANCE;
}

void StrayPet::PlayerTookInHand(Item* item) {
    Player* player = Player::Instance();
    // The channel is raised as the item goes into the hand: the item itself says what is held.
    if (!player || !item || item->PetType() != PetType::DOG || !IsFood(item)) return;
    const float distance = engine::Vector3::Distance(player->GetTransform().Position(), GetTransform().Position());
    if (distance < _playerInteractionDistance) StartLure(*player);
}

void StrayPet::StartLure(Player& player) {
    _interactPlayer = engine::Ref<Player>(&player);
    // HasMoved measures from this position, so it must be current before UpdateLure next runs, or
    // the new lure could end at once.
    _lastPlayerPosition = player.GetTransform().Position();
    SetLeashedVariable(true);
    SetSniffing(true);
    _isInteractingWithPlayer = true;
}

void StrayPet::EndLure(Player& player) {
    // A leash taken out of the lure's hand holds it now: its tree must keep following.
    if (!IsLeashed()) SetLeashedVariable(false);
    SetSniffing(false);
    _isInteractingWithPlayer = false;
    player.StopInteractionWithObject();
}

// Works in two phases: an active lure ends when the player moves or puts the food away, and an
// ended one can start again after a long enough pause. The player reference is set in StartLure
// and kept after EndLure, so the second phase serves a player who has lured this stray before.
void StrayPet::UpdateLure() {
    Player* player = _interactPlayer.Get();
    if (!player) return;
    if (_isInteractingWithPlayer) {
        if (HasMoved(*player) || !HoldsFood(*player)) {
            _lastPlayerPosition = player->GetTransform().Position();
            EndLure(*player);
        } else {
            // Keeps the timer at zero during the lure, so the wait after it starts from nothing.
            _currentInteractDelay = 0.0f;
        }
        return;
    }
    // The lure resumes only while this player is the one fled from; if a resident has taken over,
    // the timer stands still.
    if (LastEvadeTarget() != &player->Owner()) return;
    _currentInteractDelay += FrameSeconds();
    // Must come before the stored position is overwritten, or the player would never seem to move.
    const bool moved = HasMoved(*player);
    _lastPlayerPosition = player->GetTransform().Position();
    if (moved || !HoldsFood(*player)) {
        // Any step or a hand without food starts the wait over. With the default delay of 0.5 and
        // frames of 0.25 seconds, the second still frame in a row reaches 0.5 and starts the lure.
        _currentInteractDelay = 0.0f;
    } else if (_currentInteractDelay >= _interactWithPlayerDelay) {
        StartLure(*player);
    }
}

void StrayPet::SetLeashedVariable(bool leashed) const {
    if (engine::BehaviorTree* tree = BehaviorTree()) tree->SetVariableValue("Leashed", leashed);
}

void StrayPet::SetSniffing(bool sniffing) const {
    if (engine::Animator* animator = Animator()) animator->SetBool(SNIFFING_PARAMETER, sniffing);
}

// --- Who it flees from ---

void StrayPet::OnPlayerEntered(Player& player) {
    // The player joins the flee list even when holding food, and UpdateLure relies on that entry
    // to resume the lure later.
    if (HoldsFood(player)) StartLure(player);
    AddEvadeTarget(player.Owner(), true);
}

void StrayPet::OnPlayerExited(Player& player) { RemoveEvadeTarget(player.Owner(), true); }

void StrayPet::OnResidentEntered(NPCBase& resident) { AddEvadeTarget(resident.Owner(), false); }

void StrayPet::OnResidentExited(NPCBase& resident) { RemoveEvadeTarget(resident.Owner(), false); }

void StrayPet::AddEvadeTarget(engine::GameObject& target, bool isPlayer) {
    const bool isNewTarget = _evadeTargets.Add(target, isPlayer);
    _evadeTargets.WriteEvade(BehaviorTree());
    if (isNewTarget) _evadeTargets.WriteEvadeTarget(BehaviorTree());
}

void StrayPet::RemoveEvadeTarget(const engine::GameObject& target, bool isPlayer) {
    const bool isNewTarget = _evadeTargets.Remove(target, isPlayer);
    _evadeTargets.WriteEvade(BehaviorTree());
    // When the list runs empty Remove gives false, so EvadeTarget keeps its old value and Evade,
    // now false, tells the tree there is no one to flee from.
    if (isNewTarget) _evadeTargets.WriteEvadeTarget(BehaviorTree());
}

// --- Poop ---

void StrayPet::DrawNextPoopTime() {
    if (_poopsData) _nextPoopTime = _poopsData->GetNextPoopTime();
}

bool StrayPet::IsPoopAvailable() {
    // The drawn time is compared directly with the time since start, so it is a point on that
    // clock, not a duration.
    if (!_poopsData || Now() <= _nextPoopTime) return false;
    if (!_poopsData->IsMaximalPoopAmount()) return true;
    // At the cap the stray waits for a newly drawn time instead of asking again at once.
    DrawNextPoopTime();
    return false;
}

void StrayPet::Poop() {
    if (IsPoopAvailable()) {
        if (const engine::Template* poop = _poopsData->GetSmallPoop()) {
            engine::GameObject* made = engine::Instantiate(*poop, GetTransform().Position(), engine::Quaternion::Identity());
            if (Item* item = made ? made->GetComponent<Item>() : nullptr) item->PlaceDown();
        }
    }
    // Drawn whether or not a poop was made, so each call moves the stray on to a new time.
    DrawNextPoopTime();
}

void StrayPet::Describe(engine::TypeBuilder<StrayPet>& t) {
    // Two methods are described by name beside the fields; renaming either in C++ leaves its
    // string as it was.
    t.Base<PetBase>()
        .Field("_speed", &StrayPet::_speed).Min(0)
        .Field("_playerInteractionDistance", &StrayPet::_playerInteractionDistance).Min(0)
        .Field("_leashDistance", &StrayPet::_leashDistance).Min(0)
        .Field("_interactWithPlayerDelay", &StrayPet::_interactWithPlayerDelay).Min(0)
        .Field("_treatItemData", &StrayPet::_treatItemData)
        .Field("_boneItemData", &StrayPet::_boneItemData)
        .Field("_poopsData", &StrayPet::_poopsData)
        .Field("_captureReward", &StrayPet::_captureReward).Min(0)
        .Method("PlayerTookInHand", &StrayPet::PlayerTookInHand)
        .Method("Poop", &StrayPet::Poop);
}

}  // namespace game
