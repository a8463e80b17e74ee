/*
 * Connects a resident to its behaviour tree, its animator and the greeting quests. Start waits for
 * the tree to start; OnBehaviorStart then writes the house bounds and lets the subclass add its
 * own values. Each Update measures the real speed from the change of position and passes it to the
 * animator.
 */
#include "game/npc/NPCBase.h"

#include "engine/anim/Animator.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/npc/HouseNPC.h"
#include "game/progression/QuestManager.h"
#include "game/world/Player.h"

namespace game {
namespace {

const int SPEED_PARAMETER = engine::Animator::StringToHash("Speed");

}  // namespace

engine::Animator* NPCBase::Animator() const { return _animator.Get(); }
engine::BehaviorTree* NPCBase::BehaviorTree() const { return _behaviorTree.Get(); }

void NPCBase::Start() {
    // Gives the measurement a starting position before Update first measures against it.
    _walkingSpeed.Reset(GetTransform().Position());
    _treeStart.Listen(BehaviorTree(), [this](engine::BehaviorTree&) { OnBehaviorStart(); });
}

// The callback given in Start captures this, so listening ends with the component.
void NPCBase::OnDestroy() { _treeStart.Stop(); }

void NPCBase::OnBehaviorStart() {
    engine::BehaviorTree* tree = BehaviorTree();
    const HouseNPC* house = GetHouse();
    if (tree && house) {
        tree->SetVariableValue("HouseBoundCenter", house->Center());
        tree->SetVariableValue("HouseBoundSize", house->Size());
    }
    // Runs even without a house or a tree, so overrides check the tree themselves.
    InitBehaviourValues();
}

void NPCBase::Update() {
    _actualSpeed = _walkingSpeed.Measure(GetTransform().Position(), engine::Runtime::Get().GetTime().DeltaTime());
    if (engine::Animator* animator = Animator()) animator->SetFloat(SPEED_PARAMETER, _actualSpeed);
}

void NPCBase::WorldInteract(Player& player) {
    if (engine::BehaviorTree* tree = BehaviorTree()) {
        tree->SetVariableValue("IsInteracting", true);
        tree->SetVariableValue("Target", &player.GetTransform());
    }
    const GameManager* hub = GameManager::Instance();
    // The greeting is reported even when the resident has no tree to react with.
    if (QuestManager* quests = hub ? hub->QuestManager() : nullptr) quests->OnNpcGreeting(_npcType);
}

void NPCBase::Describe(engine::TypeBuilder<NPCBase>& t) {
    t.Field("_npcType", &NPCBase::_npcType)
        .Field("_animator", &NPCBase::_animator)
        .Field("_behaviorTree", &NPCBase::_behaviorTree);
}

}  // namespace game
