#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/npc/TreeStartHook.h"
#include "game/npc/WalkingSpeed.h"
#include "game/world/IInteractable.h"
#include "game/world/NpcType.h"

namespace engine {
class Animator;
class BehaviorTree;
}  // namespace engine

namespace game {

class HouseNPC;

// A person of the neighbourhood: walks under its own tree, is greeted with a tap (greeting
// quests count it by its kind) and tells its animator how fast it really walks.
class NPCBase : public engine::Component, public IInteractable {
public:
    engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    engine::GameObject& GetGameObject() const override { return Owner(); }

    game::NpcType NpcType() const { return _npcType; }
    engine::Animator* Animator() const;
    engine::BehaviorTree* BehaviorTree() const;
    float ActualSpeed() const { return _actualSpeed; }

    // The tree's values of this kind of resident, once the tree has started.
    virtual void InitBehaviourValues() = 0;
    // The house box the resident keeps to, or null.
    virtual HouseNPC* GetHouse() const = 0;
    // A greeting: the tree turns to the player ("IsInteracting", "Target") and the greeting counts.
    // The interaction stays open; the tree clears "IsInteracting" when it is done.
    void WorldInteract(Player& player) override;
    void StopWorldInteraction(Player&) override {}

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<NPCBase>& t);

private:
    void OnBehaviorStart();

    game::NpcType _npcType = game::NpcType::FILLER;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::BehaviorTree> _behaviorTree;
    WalkingSpeed _walkingSpeed;
    float _actualSpeed = 0.0f;
    TreeStartHook _treeStart;
};

}  // namespace game
