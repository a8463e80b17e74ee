/*
 * Runs a hamster's dealings with the player, its ball, its cage, other pets and a pet that carries
 * it. The ball and the cage are held as references, and a change of either has to be passed on to
 * the tree, and to the animator or the navigation agent where they depend on it. Pets of other
 * kinds go onto an evade list, from which one target at a time is given to the tree.
 * HandlePetState turns the wheel, the resting pose and the cage into an energy change.
 */
#include "game/pets/Hamster.h"

#include "engine/anim/Animator.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/content/TypeBuilder.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/pets/Cat.h"
#include "game/pets/PetSettings.h"
#include "game/pets/presentation/PetAudioController.h"
#include "game/ui/UIController.h"
#include "game/world/Player.h"
#include "game/world/items/ItemController.h"
#include "game/world/items/ItemData.h"
#include "game/world/items/hamster/HamsterBall.h"
#include "game/world/items/hamster/HamsterCage.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace game {
namespace {

const int INSIDE_BALL_PARAMETER = engine::Animator::StringToHash("InsideBall");
const int PICKED_UP_PARAMETER = engine::Animator::StringToHash("PickedUp");

// GoInsideHamsterCage and GoOutsideHamsterCage switch the agent between these two type names, so
// each must match a type the navigation system knows.
constexpr const char* CAGE_AGENT_TYPE = "Hamster";
constexpr const char* WORLD_AGENT_TYPE = "Humanoid";

float FrameSeconds() { return engine::Runtime::Get().GetTime().DeltaTime(); }

engine::Transform* PetsContainer() {
    const GameManager* hub = GameManager::Instance();
    return hub ? hub->PetsContainer() : nullptr;
}

}  // namespace

HamsterCage* Hamster::CurrentHamsterCage() const { return _currentHamsterCage.Get(); }
HamsterBall* Hamster::CurrentHamsterBall() const { return _hamsterBall.Get(); }

std::vector<Pet*> Hamster::PetEvadeList() const {
    std::vector<Pet*> pets;
    for (const engine::Ref<Pet>& pet : _petEvadeList) {
        // References whose pet is gone are skipped, so the result can be shorter than the stored
        // list.
        if (Pet* alive = pet.Get()) pets.push_back(alive);
    }
    return pets;
}

bool Hamster::IsTreeActive() const {
    const engine::BehaviorTree* tree = BehaviorTree();
    return tree && tree->IsRunning() && tree->Enabled();
}

// --- Player ---

void Hamster::WorldInteract(Player& player) {
    if (!IsBehaviorStarted()) return;
    // Tested before the hand item, so interacting with a rolling hamster takes it out of its ball
    // whatever the player holds.
    if (InsideBall()) {
        RemoveHamsterBall();
        player.StopInteractionWithObject();
        return;
    }
    // An empty hand gives a null cast and falls through to the ordinary interaction, as does a
    // ball offered to a hamster that is not standing.
    auto* ball = dynamic_cast<HamsterBall*>(player.HandItem());
    if (ball && _petState == PetState::STAND) {
        // The hand lets go first, so changing the hand item later never hides the rolling ball.
        player.SetHandItem(nullptr);
        SetHamsterBall(*ball);
        player.StopInteractionWithObject();
        return;
    }
    if (!IsInteractionAvailable()) {
        player.StopInteractionWithObject();
        ControlHeadRotation(false);
        return;
    }
    StartPlayerInteracting();
    ControlHeadRotation(true);
}

void Hamster::StartPlayerInteracting() {
    Pet::StartPlayerInteracting();
    if (game::PetAudioController* sounds = PetAudioController()) sounds->PlayOneShotByType(OneShotAudioType::INTERACT);
}

bool Hamster::PetInteractionAvailable() const { return Pet::PetInteractionAvailable() && !InsideBall(); }

// --- Ball ---

void Hamster::SetHamsterBall(HamsterBall& ball) {
    StopPetInteraction();
    // Has to be stored before UpdateAgentSpeed, which picks the ball's speed by asking
    // InsideBall().
    _hamsterBall = engine::Ref<HamsterBall>(&ball);
    ball.Use(*this);
    SetInsideBallFlag(true);
    UpdateAgentSpeed();
}

void Hamster::RemoveHamsterBall() {
    HamsterBall* ball = CurrentHamsterBall();
    // Makes a call without a ball harmless: no item is put in the hand and no flag is written.
    if (!ball) return;
    ball->CancelUse(*this);
    // Without a player the ball is still released from the hamster, but nobody picks it up.
    if (Player* player = Player::Instance()) {
        ball->Pickup(*player);
        player->SetHandItem(ball);
        if (UIController* ui = UIController::Instance()) ui->ActivateHotbarItem(ball);
    }
    SetInsideBallFlag(false);
    // Cleared before the speed update; otherwise InsideBall() would still be true and the agent
    // would keep the ball's speed. The local pointer has served the calls above by then.
    _hamsterBall = {};
    UpdateAgentSpeed();
}

void Hamster::SetInsideBallFlag(bool inside) const {
    if (engine::Animator* animator = Animator()) animator->SetBool(INSIDE_BALL_PARAMETER, inside);
    if (engine::BehaviorTree* tree = BehaviorTree()) tree->SetVariableValue("InsideBall", inside);
}

void Hamster::UpdateMovementSpeed() {
    if (InsideBall()) {
        _movementSpeed = _speedInsideBall;
        return;
    }
    Pet::UpdateMovementSpeed();
}

void Hamster::UpdateAgentSpeed() {
    UpdateMovementSpeed();
    if (engine::NavMeshAgent* agent = NavMeshAgent()) agent->SetSpeed(_movementSpeed);
}

// --- Cage ---

void Hamster::GoInsideHamsterCage(HamsterCage& cage) {
    StopPetInteraction();
    if (engine::NavMeshAgent* agent = NavMeshAgent()) agent->SetAgentType(CAGE_AGENT_TYPE);
    _currentHamsterCage = engine::Ref<HamsterCage>(&cage);
    // Reads the cage reference, so it must follow the assignment. The same order holds on the way
    // out, where the emptied reference resets all three variables.
    WriteCageVariables();
    SetInteractable(false, true);
}

void Hamster::GoOutsideHamsterCage() {
    if (engine::NavMeshAgent* agent = NavMeshAgent()) agent->SetAgentType(WORLD_AGENT_TYPE);
    _currentHamsterCage = {};
    WriteCageVariables();
    SetInteractable(true, true);
}

void Hamster::WriteCageVariables() const {
    engine::BehaviorTree* tree = BehaviorTree();
    if (!tree) return;
    HamsterCage* cage = CurrentHamsterCage();
    // With no cage the tree gets false, false and a null cage, so nothing from the last cage
    // lingers there.
    tree->SetVariableValue("InsideCage", cage != nullptr);
    tree->SetVariableValue("IsCageOpened", cage && cage->IsCageOpened());
    tree->SetVariableValue("CurrentCage", static_cast<Item*>(cage));
}

void Hamster::SpawnedOnLoad() {
    const GameManager* hub = GameManager::Instance();
    const ItemController* registry = hub ? hub->ItemController() : nullptr;
    if (!registry || !_hamsterCageItemData) return;
    for (Item* item : registry->GetPetFurniture(*_hamsterCageItemData)) {
        auto* cage = dynamic_cast<HamsterCage*>(item);
        if (!cage) {
            platform::Log::Warning("A hamster cage definition lists an item that is not a hamster cage");
            continue;
        }
        const engine::Vector3 at = cage->GetTransform().Position();
        // Takes the first free cage in registry order, not the nearest one. The limit is strict:
        // at a distance setting of 2, a cage exactly 2 away is passed over.
        if (cage->CurrentHamster() || (at - GetTransform().Position()).Magnitude() >= _insideCageDistance) continue;
        GetTransform().SetPosition(at);
        cage->Use(*this);
        return;
    }
}

void Hamster::InitBehaviourTreeValues() {
    Pet::InitBehaviourTreeValues();
    // Both writes come from the stored references, so a ball or cage taken on before this call
    // still reaches the tree.
    SetInsideBallFlag(InsideBall());
    WriteCageVariables();
}

void Hamster::OnBehaviorStart(engine::BehaviorTree& tree) {
    Pet::OnBehaviorStart(tree);
    // The start switches the collider on; a hamster the cage took in before its tree started
    // (a reload) stays untappable inside.
    if (CurrentHamsterCage()) SetInteractable(false, true);
}

// --- Needs ---

void Hamster::HandlePetState() {
    const game::PetSettings* settings = PetSettings();
    const float seconds = FrameSeconds();
    float change = 0.0f;
    if (_runningInWheel) {
        // Running in the wheel replaces every other effect, the cage's gain included. At 2 per
        // second, half a second costs 1 energy.
        change = -_energyPerWheel * seconds;
    } else {
        if (settings && _petState == PetState::LAY) change = settings->EnergyPerLay() * seconds;
        if (settings && _petState == PetState::SIT) change = settings->EnergyPerSit() * seconds;
        // The cage adds its own gain and multiplies the one from resting. With 0.05 per second, a
        // multiplier of 2 and a 0.02 second frame, a resting gain of 0.1 becomes 0.001 + 0.2 =
        // 0.201. A standing hamster gets just the 0.001.
        if (CurrentHamsterCage()) change = _energyInsideCage * seconds + change * _energyMultiplier;
    }
    // Straight onto the energy, without the gain's particles.
    _energy = std::clamp(_energy + change, 0.0f, 100.0f);
}

// --- Other pets ---

void Hamster::PetInteractEnter(Pet& other) {
    if (!IsTreeActive()) return;
    if (other.PetType() != PetType::HAMSTER) {
        if (InsideBall()) return;
        const bool listed = std::any_of(_petEvadeList.begin(), _petEvadeList.end(),
                                        [&other](const engine::Ref<Pet>& pet) { return pet.Get() == &other; });
        // A repeated enter adds no second entry, which matters because the exit erases a single
        // one. The newcomer becomes the evade target either way.
        if (!listed) _petEvadeList.emplace_back(&other);
        SetEvadePet(&other);
        return;
    }
    // The cast holds as long as only Hamster objects report PetType::HAMSTER.
    auto& adult = static_cast<Hamster&>(other);
    if (!PetInteractionAvailable() || adult.HasMaximalChildren()) return;
    if (IsPuppy() && !adult.IsPuppy() && adult.PetState() == PetState::STAND && !adult.InsideBall()) {
        FollowPet(adult, FollowAdultDuration());
    }
}

void Hamster::PetInteractExit(Pet& other) {
    if (other.PetType() == PetType::HAMSTER) return;
    const auto listed = std::find_if(_petEvadeList.begin(), _petEvadeList.end(),
                                     [&other](const engine::Ref<Pet>& pet) { return pet.Get() == &other; });
    // A pet met while the hamster was in its ball or its tree was inactive was not listed, so
    // there is nothing to undo.
    if (listed == _petEvadeList.end()) return;
    _petEvadeList.erase(listed);
    // Entries of vanished pets go too, so the empty test and front() below deal with living pets.
    // The iterator found above must not be used after this.
    std::erase_if(_petEvadeList, [](const engine::Ref<Pet>& pet) { return !pet.Get(); });
    engine::BehaviorTree* tree = BehaviorTree();
    if (_petEvadeList.empty() && tree) tree->SetVariableValue("HasNearbyPet", false);
    // The target changes only if the leaving pet was the target; then the longest listed remaining
    // pet takes over, or null when none is left.
    if (_lastEvadePet.Get() == &other) SetEvadePet(_petEvadeList.empty() ? nullptr : _petEvadeList.front().Get());
}

void Hamster::SetEvadePet(Pet* pet) {
    _lastEvadePet = engine::Ref<Pet>(pet);
    engine::BehaviorTree* tree = BehaviorTree();
    if (!tree) return;
    // Only raised here. Lowering the flag is left to PetInteractExit, once the list is empty.
    if (pet) tree->SetVariableValue("HasNearbyPet", true);
    tree->SetVariableValue("EvadePet", pet ? &pet->Owner() : static_cast<engine::GameObject*>(nullptr));
}

// --- Carried ---

void Hamster::OnPetPickedUp(Pet& carrier) {
    // Ends any running interaction before the tree is disabled below.
    StopPetInteraction();
    SetInteractable(false, false);
    if (engine::BehaviorTree* tree = BehaviorTree()) tree->DisableBehavior();
    if (engine::Animator* animator = Animator()) animator->SetBool(PICKED_UP_PARAMETER, true);
    engine::Transform& own = GetTransform();
    // The parent comes first because the position and rotation set next are local to the carrier's
    // mount.
    own.SetParent(carrier.MountTransform(), false);
    // A cat uses the authored offset for the hamster's age and the authored rotation; any other
    // carrier holds it exactly at the mount.
    if (dynamic_cast<Cat*>(&carrier)) {
        own.SetLocalPosition(IsPuppy() ? _pickUpOffsetPuppy : _pickUpOffsetAdult);
        own.SetLocalEulerAngles(_pickUpRotation);
        return;
    }
    own.SetLocalPosition(engine::Vector3::Zero());
    own.SetLocalRotation(engine::Quaternion::Identity());
}

void Hamster::OnPetDropped() {
    SetInteractable(true, true);
    // Without a GameManager the container is null, and the hamster is left with no parent instead
    // of staying on the carrier.
    GetTransform().SetParent(PetsContainer(), true);
    if (engine::BehaviorTree* tree = BehaviorTree()) tree->EnableBehavior();
    if (engine::Animator* animator = Animator()) animator->SetBool(PICKED_UP_PARAMETER, false);
}

void Hamster::Describe(engine::TypeBuilder<Hamster>& t) {
    // The ball, cage and evade references are not registered. SpawnedOnLoad finds a cage again by
    // position.
    t.Base<Pet>()
        .Field("_hamsterCageItemData", &Hamster::_hamsterCageItemData)
        .Field("_speedInsideBall", &Hamster::_speedInsideBall).Min(0)
        .Field("_insideCageDistance", &Hamster::_insideCageDistance).Min(0)
        .Field("_energyInsideCage", &Hamster::_energyInsideCage)
        .Field("_energyMultiplier", &Hamster::_energyMultiplier)
        .Field("_energyPerWheel", &Hamster::_energyPerWheel)
        .Field("_pickUpOffsetPuppy", &Hamster::_pickUpOffsetPuppy)
        .Field("_pickUpOffsetAdult", &Hamster::_pickUpOffsetAdult)
        .Field("_pickUpRotation", &Hamster::_pickUpRotation);
}

}  // namespace game
