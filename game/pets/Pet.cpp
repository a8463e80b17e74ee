/*
 * Runs an owned pet's needs, growth, taps, following, poop timer, tricks and coat, and passes the
 * results to its behaviour tree and animator. Begin derives level, scale, speeds and energy share
 * from the stored values; UpdateValues then drains the needs, writes them to the tree and counts
 * the timers down. Experience sets the level, the level picks the puppy or adult scale, and the
 * scale multiplies the speeds UpdateMovementSpeed chooses from. Following is a two-way link, a
 * parent handle in the child and a list in the parent, so both ends must change together.
 */
#include "game/pets/Pet.h"

#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/pets/LevelConfig.h"
#include "game/pets/PetBehaviorSettings.h"
#include "game/pets/PetSettings.h"
#include "game/pets/PoopsData.h"
#include "game/pets/tricks/PetAction.h"
#include "game/pets/presentation/ParticleController.h"
#include "game/pets/presentation/PetAudioController.h"
#include "game/progression/QuestManager.h"
#include "game/progression/TutorialManager.h"
#include "game/ui/UIController.h"
#include "game/world/Player.h"
#include "game/world/doors/LeashItem.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemController.h"
#include "game/world/items/ItemData.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// The parameter names are hashed once at startup, so the per-frame writes pass an int instead of a
// string.
const int SIT_PARAMETER = engine::Animator::StringToHash("Sit");
const int LAY_PARAMETER = engine::Animator::StringToHash("Lay");
const int ENERGY_PARAMETER = engine::Animator::StringToHash("Energy");
const int ADULT_PARAMETER = engine::Animator::StringToHash("Adult");

constexpr float MAX_NEED = 100.0f;
// Levels are 0-based, so this is the one players see as level 3.
constexpr int ADULT_LEVEL = 2;

float FrameSeconds() { return engine::Runtime::Get().GetTime().DeltaTime(); }
float Now() { return static_cast<float>(engine::Runtime::Get().GetTime().TimeSinceStart()); }

// NaN and both infinities become 0; any finite value passes unchanged.
float FiniteOrZero(float value) { return std::isfinite(value) ? value : 0.0f; }

// Without a GameManager or TutorialManager this reads as not completed, so EnableBehaviour holds
// the pet still in that case too.
bool IsTutorialCompleted() {
    const GameManager* hub = GameManager::Instance();
    const TutorialManager* tutorial = hub ? hub->TutorialManager() : nullptr;
    return tutorial && tutorial->IsCompleted();
}

QuestManager* Quests() {
    const GameManager* hub = GameManager::Instance();
    return hub ? hub->QuestManager() : nullptr;
}

}  // namespace

// --- Properties ---

Item* Pet::ItemInMouth() const { return LiveItem(_itemInMouth); }

engine::Transform* Pet::SocketTransform() const {
    engine::GameObject* socket = _socketTransform.Get();
    return socket ? &socket->GetTransform() : nullptr;
}
game::ParticleController* Pet::ParticleController() const { return _particleController.Get(); }
game::PetAudioController* Pet::PetAudioController() const { return _petAudioController.Get(); }

void Pet::ShowPoopParticle() {
    if (game::ParticleController* effects = ParticleController()) effects->ShowParticle(ParticleType::POOP);
}

void Pet::SetItemInMouth(Item* item) { _itemInMouth = engine::Ref<Item>(item); }

// Handles that no longer resolve are skipped, so the result holds no null and can be shorter than
// _interactionChildren.
std::vector<Pet*> Pet::InteractionChildren() const {
    std::vector<Pet*> children;
    for (const engine::Ref<Pet>& child : _interactionChildren) {
        if (Pet* pet = child.Get()) children.push_back(pet);
    }
    return children;
}

// A pet without settings or without a level config stays at level 0, whatever its experience.
int Pet::LevelFor(float experience) const {
    const game::LevelConfig* levels = _petSettings ? _petSettings->LevelConfig() : nullptr;
    return levels ? levels->GetCurrentLevel(experience) : 0;
}

float Pet::LoyaltyLevelPercent() const {
    const game::LevelConfig* levels = _petSettings ? _petSettings->LevelConfig() : nullptr;
    return levels ? levels->GetLoyaltyLevelPercent(_experience) : 0.0f;
}

// Replaces the whole list. Entries pass through AddActionCountdown, so a GUID listed twice keeps
// its first place and its last duration: A 5, B 3, A 8 becomes A 8, B 3.
void Pet::SetSav_CountdownSave(const std::vector<CountdownSave>& countdowns) {
    _actionCountdown.clear();
    for (const CountdownSave& countdown : countdowns) AddActionCountdown(countdown.GUID, countdown.Duration);
}

// --- Life cycle ---

void Pet::Begin() {
    UpdateNextPoopTime();
    // The level has to be set before UpdatePetScaleValues, because the scale, and through it the
    // three speeds, follows from it. The base Begin runs last, when these values are ready.
    UpdateAdult();
    UpdatePetScaleValues();
    UpdateTotalEnergy();
    PetBase::Begin();
}

void Pet::EnableBehaviour() {
    // Until the tutorial is done owned pets stand still; completing it enables every pet's tree.
    if (IsTutorialCompleted()) PetBase::EnableBehaviour();
}

void Pet::OnBehaviorStart(engine::BehaviorTree& tree) {
    PetBase::OnBehaviorStart(tree);
    if (engine::GameObject* trigger = _petInteraction.Get()) trigger->SetActive(true);
}

void Pet::InitBehaviourTreeValues() {
    engine::BehaviorTree* tree = BehaviorTree();
    if (!tree) return;
    if (const game::PetBehaviorSettings* settings = _petBehaviorSettings) {
        tree->SetVariableValue("CriticalHungry", settings->CriticalHungry());
        tree->SetVariableValue("MediumHungry", settings->MediumHungry());
        tree->SetVariableValue("CriticalTiredness", settings->CriticalTiredness());
        tree->SetVariableValue("MediumTiredness", settings->MediumTiredness());
    }
    if (Player* player = Player::Instance()) tree->SetVariableValue("Player", &player->GetTransform());
    tree->SetVariableValue("Pet", this);
    if (const GameManager* hub = GameManager::Instance()) tree->SetVariableValue("ItemController", hub->ItemController());
    tree->SetVariableValue("WalkSpeed", _walkSpeed);
    tree->SetVariableValue("IsPuppy", IsPuppy());
    // The per-frame variables are written here as well, so the tree has speed and needs before the
    // first UpdateValues.
    WriteFrameVariables();
}

// Picks the speed from the energy share, 0..1. With the fallback limits 0.35 and 0.65, energy 30
// gives 0.3 and the panting speed, 50 gives 0.5 and the walk, 80 gives 0.8 and the run. A share
// equal to a limit takes the faster speed.
void Pet::UpdateMovementSpeed() {
    const float low = _petSettings ? _petSettings->LowEnergy() : 0.35f;
    const float medium = _petSettings ? _petSettings->MediumEnergy() : 0.65f;
    if (_totalEnergy < low) {
        _movementSpeed = _pantingSpeed;
    } else if (_totalEnergy < medium) {
        _movementSpeed = _walkSpeed;
    } else {
        _movementSpeed = _runSpeed;
    }
}

// Resting gains and the drain are applied before WriteFrameVariables, so the tree reads this
// frame's needs and not the previous ones.
void Pet::UpdateValues() {
    HandlePetState();
    UpdateTotalEnergy();
    WriteFrameVariables();
    UpdateActionCountdown();
    UpdateTrickWait();
}

void Pet::WriteFrameVariables() const {
    engine::BehaviorTree* tree = BehaviorTree();
    if (!tree) return;
    tree->SetVariableValue("Speed", _movementSpeed);
    tree->SetVariableValue("Tiredness", Tiredness());
    tree->SetVariableValue("Hungry", Hungry());
    tree->SetVariableValue("TotalEnergy", _totalEnergy);
}

void Pet::HandlePetState() {
    if (!_petSettings) return;
    if (IsLeashed()) IncreaseExperience(_petSettings->LeashExperience(), true);
    // The lying and sitting rates are per second: a rate of 2 over a 0.05 s frame adds 0.1 energy.
    if (_petState == PetState::LAY) UpdateEnergy(_petSettings->EnergyPerLay() * FrameSeconds());
    if (_petState == PetState::SIT) UpdateEnergy(_petSettings->EnergyPerSit() * FrameSeconds());
}

void Pet::UpdateTotalEnergy() {
    if (_petSettings) {
        // Energy drains with the distance covered: speed 2 for 0.5 s at 0.1 per unit costs 0.1. A
        // pet that stands still loses none this way, while food drains with time alone.
        UpdateEnergy(-(ActualSpeed() * _petSettings->EnergyPerSpeed() * FrameSeconds()));
        UpdateHungry(-(_petSettings->HungryPerTick() * FrameSeconds()));
    }
    // Done outside the settings test, so a pet without settings still gets its share computed and
    // shown by the animator. Energy 50 gives 0.5.
    _totalEnergy = _energy / MAX_NEED;
    if (engine::Animator* animator = Animator()) animator->SetFloat(ENERGY_PARAMETER, _totalEnergy);
}

void Pet::OnSlope() {
    if (engine::NavMeshAgent* agent = NavMeshAgent()) agent->SetSpeed(_runSpeed);
}

void Pet::SetPetState(game::PetState state) {
    PetBase::SetPetState(state);
    if (engine::Animator* animator = Animator()) {
        animator->SetBool(SIT_PARAMETER, state == PetState::SIT);
        animator->SetBool(LAY_PARAMETER, state == PetState::LAY);
    }
    // Leaving STAND cuts the follow links in both directions: the pet leaves its parent and its
    // followers are released. PetInteractionAvailable asks for STAND too, so new links wait until
    // the pet stands again.
    if (state != PetState::STAND) StopPetInteraction();
}

// --- Needs and growth ---

void Pet::UpdateEnergy(float value) {
    // Only gains reach the particles, and with the requested amount rather than the stored one: at
    // energy 99 a gain of 5 reports 5 but stores 100.
    if (value > 0.0f) {
        if (game::ParticleController* particles = ParticleController()) particles->OnEnergyIncreased(value);
    }
    _energy = std::clamp(_energy + value, 0.0f, MAX_NEED);
}

void Pet::UpdateHungry(float value) { _food = std::clamp(_food + value, 0.0f, MAX_NEED); }

void Pet::IncreaseExperience(float value, bool disableParticles) {
    // The negated test refuses NaN along with zero and negative values, so experience can only
    // grow here.
    if (!(value > 0.0f)) return;
    _experience += value;
    game::ParticleController* particles = ParticleController();
    if (!disableParticles && particles) particles->OnLoyaltyIncrease(value);
    const int newLevel = LevelFor(_experience);
    // True only on the step that crosses ADULT_LEVEL, such as 1 to 2 or 1 straight to 3, but not 2
    // to 3. It compares with the old level, so it must be worked out before _level is overwritten.
    const bool growsUp = newLevel >= ADULT_LEVEL && _level < ADULT_LEVEL;
    if (growsUp) {
        StopPetInteraction();
        if (engine::BehaviorTree* tree = BehaviorTree()) {
            tree->SendEvent("GrowUp");
            tree->SetVariableValue("IsPuppy", false);
        }
    }
    if (newLevel == _level) return;
    // Stored before UpdatePetScaleValues so that the scale is picked for the new level. Quests
    // hear only the level reached: a jump from 1 to 3 reports 3 and skips 2.
    _level = newLevel;
    if (growsUp) UpdatePetScaleValues();
    if (QuestManager* quests = Quests()) quests->OnLoyaltyLevelReached(newLevel);
}

void Pet::OnWorldAreaEnter(WorldAreaType worldAreaType) const {
    if (QuestManager* quests = Quests()) quests->OnAreaEntered(worldAreaType);
}

// Takes the level straight from the experience with no event and no quest call, unlike
// IncreaseExperience, so setting a pet up in Begin announces nothing.
void Pet::UpdateAdult() {
    _level = LevelFor(_experience);
    if (engine::Animator* animator = Animator()) animator->SetBool(ADULT_PARAMETER, _level >= ADULT_LEVEL);
}

void Pet::UpdatePetScaleValues() {
    SetCurrentScale(IsPuppy() ? PuppyScale() : AdultScale());
    if (!_petSettings) return;
    // The species speeds are given for scale 1: a walk speed of 2 at scale 0.5 becomes 1. Without
    // settings the speeds keep their previous values.
    _pantingSpeed = _petSettings->PantingSpeed() * CurrentScale();
    _walkSpeed = _petSettings->WalkSpeed() * CurrentScale();
    _runSpeed = _petSettings->RunSpeed() * CurrentScale();
}

// --- Player ---

bool Pet::IsBehaviourActive() const {
    const engine::BehaviorTree* tree = BehaviorTree();
    return tree && tree->Enabled() && tree->IsRunning();
}

bool Pet::IsInteractionAvailable() const {
    if (IsSwimming()) return false;
    const float criticalTiredness = _petBehaviorSettings ? _petBehaviorSettings->CriticalTiredness() : 0.9f;
    const float criticalHungry = _petBehaviorSettings ? _petBehaviorSettings->CriticalHungry() : 0.9f;
    // A need equal to its limit still allows the menu: with the fallback 0.9, hunger 0.9 passes
    // and 0.95 does not.
    return Tiredness() <= criticalTiredness && Hungry() <= criticalHungry;
}

void Pet::WorldInteract(Player& player) {
    if (!IsBehaviorStarted()) return;
    // An item in the mouth comes before the leash and the menu. CancelUse ends the pet's use of it
    // before Pickup gives it to the player, and it then becomes both the hand item and the active
    // hotbar item.
    if (Item* item = ItemInMouth()) {
        item->CancelUse(*this);
        item->Pickup(player);
        player.SetHandItem(item);
        if (UIController* ui = UIController::Instance()) ui->ActivateHotbarItem(item);
        return;
    }
    // The cast gives null for an empty hand or any other item, and the tap then goes on to the pet
    // menu.
    if (auto* leash = dynamic_cast<LeashItem*>(player.HandItem())) {
        HandleLeashInHand(*leash);
        return;
    }
    if (IsInteractionAvailable()) {
        StartPlayerInteracting();
        return;
    }
    // No menu opens for a swimming, exhausted or starving pet, so the player's interaction is
    // ended here instead of staying open.
    player.StopInteractionWithObject();
}

void Pet::StartPlayerInteracting() {
    // The tree is told even when there is no UI; StopWorldInteraction is the counterpart that
    // clears the variable and hides the menu.
    SetInteractingVariable(true);
    if (UIController* ui = UIController::Instance()) ui->ShowPetMenu(this, true);
}

void Pet::HandleLeashInHand(LeashItem& leash) {
    if (IsLeashed()) {
        leash.CancelUse(*this);
        return;
    }
    if (_petState == PetState::STAND || _petState == PetState::FOLLOW) leash.Use(*this);
}

void Pet::StopWorldInteraction(Player&) {
    SetInteractingVariable(false);
    if (UIController* ui = UIController::Instance()) ui->ShowPetMenu(this, false);
}

void Pet::SetTreeBool(const char* name, bool value) const {
    if (engine::BehaviorTree* tree = BehaviorTree()) tree->SetVariableValue(name, value);
}

void Pet::SetTreeFloat(const char* name, float value) const {
    if (engine::BehaviorTree* tree = BehaviorTree()) tree->SetVariableValue(name, value);
}

float Pet::DistanceToPlayer() const {
    const Player* player = Player::Instance();
    // Infinity lets a caller's "nearer than" test fail without a separate check for a missing
    // player.
    if (!player) return INFINITY;
    return (player->GetTransform().Position() - GetTransform().Position()).Magnitude();
}

void Pet::SetInteractingVariable(bool interacting) const {
    if (engine::BehaviorTree* tree = BehaviorTree()) tree->SetVariableValue("Interacting", interacting);
}

// --- Pet to pet ---

void Pet::FollowPet(Pet& interactPet, float duration) {
    _interactionParent = engine::Ref<Pet>(&interactPet);
    interactPet.AddInteractionChild(*this);
    if (engine::BehaviorTree* tree = BehaviorTree()) {
        tree->SetVariableValue("FollowPet", true);
        tree->SetVariableValue("FollowPetTransform", &interactPet.GetTransform());
        tree->SetVariableValue("FollowDuration", duration);
    }
}

bool Pet::StopInteractionParent() {
    // The parent is fetched before the handle is cleared, since InteractionParent() returns null
    // afterwards. The result is false when there was no live parent to leave.
    Pet* parent = InteractionParent();
    _interactionParent = {};
    if (!parent) return false;
    parent->RemoveInteractionChild(*this);
    if (engine::BehaviorTree* tree = BehaviorTree()) {
        tree->SetVariableValue("FollowPet", false);
        tree->SetVariableValue("FollowPetTransform", static_cast<engine::Transform*>(nullptr));
    }
    return true;
}

void Pet::StopPetInteraction() {
    // One pass over the followers as they are now: a child listed here that follows another pet
    // (a broken link) keeps that link and is only dropped, so the frame never spins on it.
    const std::vector<engine::Ref<Pet>> children = _interactionChildren;
    // The loop needs the copy: StopInteractionParent calls RemoveInteractionChild on this pet,
    // which erases from _interactionChildren and would invalidate an iteration over it.
    for (const engine::Ref<Pet>& listed : children) {
        if (Pet* child = listed.Get(); child && child->InteractionParent() == this) child->StopInteractionParent();
    }
    // Drops what the loop left behind: handles that no longer resolve and pets that follow someone
    // else.
    _interactionChildren.clear();
    if (InteractionParent()) StopInteractionParent();
}

void Pet::AddInteractionChild(Pet& pet) { _interactionChildren.emplace_back(&pet); }

void Pet::RemoveInteractionChild(const Pet& pet) {
    // Removes all entries for the pet, so one that was added twice is gone after a single call.
    std::erase_if(_interactionChildren, [&pet](const engine::Ref<Pet>& child) { return child.Get() == &pet; });
}

bool Pet::HasMaximalChildren() const {
    // Counts live followers only, so a destroyed one frees its place without being removed from
    // the list.
    return static_cast<int>(InteractionChildren().size()) >= _maximalChildrenCount;
}

bool Pet::PetInteractionAvailable() const {
    return _petState == PetState::STAND && InteractionChildren().empty() && !InteractionParent();
}

// --- Poop ---

bool Pet::IsPoop() {
    if (!_poopsData || Now() <= _nextPoopTime) return false;
    if (!_poopsData->IsMaximalPoopAmount()) return true;
    // When the world is full the timer restarts, so the pet waits for a new poop time and does not
    // go the moment room appears.
    UpdateNextPoopTime();
    return false;
}

void Pet::Poop() {
    const engine::Template* poop = _poopsData ? _poopsData->GetPoop(*this, false) : nullptr;
    if (poop) {
        engine::GameObject* made = engine::Instantiate(*poop, GetTransform().Position(), engine::Quaternion::Identity());
        if (Item* item = made ? made->GetComponent<Item>() : nullptr) item->PlaceDown();
    }
    // Restarted even when nothing was spawned; otherwise the old time would stay in the past and
    // IsPoop would keep reporting the pet as due.
    UpdateNextPoopTime();
}

void Pet::UpdateNextPoopTime() {
    if (_poopsData) _nextPoopTime = _poopsData->GetNextPoopTime();
}

// --- Tricks ---

namespace {

// Skips null entries and keeps the order of the settings list, which is therefore the menu order.
std::vector<const PetAction*> OfferedIn(const std::vector<PetAction*>& tricks, game::PetState state) {
    std::vector<const PetAction*> offered;
    for (const PetAction* trick : tricks) {
        if (trick && trick->IsOfferedIn(state)) offered.push_back(trick);
    }
    return offered;
}

}  // namespace

std::vector<const PetAction*> Pet::GetActions() const {
    return _petSettings ? OfferedIn(_petSettings->PetActions(), _petState) : std::vector<const PetAction*>();
}

std::vector<const PetAction*> Pet::GetStateActions() const {
    return _petSettings ? OfferedIn(_petSettings->PetStateActions(), _petState) : std::vector<const PetAction*>();
}

void Pet::AddActionCountdown(const PetAction& action) { AddActionCountdown(action.GUID(), action.Countdown()); }

void Pet::BeginTrickWait() { _trickWaitLeft = TRICK_WAIT_LIMIT; }

void Pet::EndTrickWait() {
    // Zero is the "not waiting" mark, so UpdateTrickWait returns at once until BeginTrickWait sets
    // the limit again.
    _trickWaitLeft = 0.0f;
    SetInteractable(true, true);
}

void Pet::UpdateTrickWait() {
    if (!IsWaitingForTrick()) return;
    _trickWaitLeft -= FrameSeconds();
    const engine::BehaviorTree* tree = BehaviorTree();
    // Ends on whichever comes first: at 0.5 s per frame the 30 s limit runs out after 60 frames,
    // but a stopped or missing tree ends the wait on the next update.
    if (_trickWaitLeft <= 0.0f || !tree || !tree->IsRunning()) EndTrickWait();
}

void Pet::AddActionCountdown(const std::string& guid, float seconds) {
    // One countdown per trick: a repeat restarts it rather than adding a second entry.
    auto found = std::find_if(_actionCountdown.begin(), _actionCountdown.end(),
                              [&guid](const CountdownSave& c) { return c.GUID == guid; });
    if (found != _actionCountdown.end()) {
        found->Duration = seconds;
        return;
    }
    _actionCountdown.emplace_back(guid, seconds);
}

float Pet::GetActionCountdown(const std::string& guid) const {
    for (const CountdownSave& countdown : _actionCountdown) {
        if (countdown.GUID == guid) return countdown.Duration;
    }
    // Zero means the trick is ready. It covers both a trick never used and one that ran out,
    // because UpdateActionCountdown removes finished entries.
    return 0.0f;
}

void Pet::UpdateActionCountdown() {
    const float deltaTime = FrameSeconds();
    for (CountdownSave& countdown : _actionCountdown) countdown.Duration -= deltaTime;
    // The negated comparison also removes a NaN duration, which would otherwise never count down
    // to zero. The remaining entries keep their order.
    std::erase_if(_actionCountdown, [](const CountdownSave& c) { return !(c.Duration > 0.0f); });
}

// --- Appearance ---

void Pet::SetColorVariation(int variation) {
    // Resolved before the comparison, so an unknown number on a pet that already has variation 0
    // changes nothing and touches no renderer.
    const int known = _itemData && _itemData->IsKnownColorVariation(variation) ? variation : 0;
    if (known == _colorVariation) return;
    _colorVariation = known;
    UpdateVariation();
}

void Pet::UpdateVariation() {
    if (!_itemData || !_coatMaterial) return;
    const game::ColorVariation* variation =
        _colorVariation > 0 ? &_itemData->GetColorVariation(_colorVariation) : nullptr;
    for (engine::MeshRenderer* renderer : Owner().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        // Only renderers that share the coat material are recoloured; parts of the model with
        // another material keep their look.
        if (renderer->SharedMaterial() != _coatMaterial) continue;
        if (!variation) {
            // Variation 0 has no entry to apply, so the renderer goes back to its own material
            // instead of receiving a colour.
            renderer->ResetMaterial();
            continue;
        }
        renderer->SetColor("_BaseColor", variation->VariationColor());
        if (!variation->VariationTexture().empty()) renderer->SetTexture("_BaseMap", variation->VariationTexture());
    }
}

PetSave Pet::ToPetSave() const {
    PetSave record;
    record.ItemGuid = _itemData ? _itemData->ItemGuid() : std::string();
    record.PetName = _petName;
    record.TransformSave = game::TransformSave(GetTransform());
    record.Experience = FiniteOrZero(_experience);
    record.Energy = FiniteOrZero(_energy);
    record.Food = FiniteOrZero(_food);
    record.ColorVariation = _colorVariation;
    record.CountdownSaves = _actionCountdown;
    return record;
}

// Registers the fields filled from content. Countdowns, coat variation and follow links are left
// out; ToPetSave records the first two, while the links exist only at run time.
void Pet::Describe(engine::TypeBuilder<Pet>& t) {
    t.Base<PetBase>()
        .Field("_petName", &Pet::_petName)
        .Field("_itemData", &Pet::_itemData)
        .Field("_petSettings", &Pet::_petSettings)
        .Field("_petBehaviorSettings", &Pet::_petBehaviorSettings)
        .Field("_petInteraction", &Pet::_petInteraction)
        .Field("_socketTransform", &Pet::_socketTransform)
        .Field("_particleController", &Pet::_particleController)
        .Field("_petAudioController", &Pet::_petAudioController)
        .Field("_poopsData", &Pet::_poopsData)
        .Field("_coatMaterial", &Pet::_coatMaterial)
        .Field("_followAdultDuration", &Pet::_followAdultDuration)
        .Field("_maximalChildrenCount", &Pet::_maximalChildrenCount);
}

}  // namespace game
