#pragma once

#include "engine/bt/TreeCallback.h"
#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/npc/TreeStartHook.h"

#include <vector>

namespace engine {
class BehaviorTree;
}

namespace game {

class HouseNPC;
class PoodleHumanNPC;
class PoodleNPC;

// The poodle family: two people and their two dogs under one tree, which walks them, sends
// them home and switches the whole family to acting together through a callback.
class PoodleFamilyNPC : public engine::Component {
public:
    HouseNPC* FamilyHouse() const;
    // Both dogs first, then both people.
    void SetActingTogether(bool isActingTogether);
    // The callback the tree runs; its first argument must be a bool (anything else is ignored).
    const engine::TreeCallback& OnFamilyActingTogether() const { return _onFamilyActingTogether; }

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<PoodleFamilyNPC>& t);

private:
    void OnBehaviorStart(engine::BehaviorTree& tree);

    engine::Ref<engine::BehaviorTree> _behaviorTree;
    engine::Ref<HouseNPC> _familyHouse;
    std::vector<engine::Ref<PoodleHumanNPC>> _poodleHumanNPC;
    std::vector<engine::Ref<PoodleNPC>> _poodleNPC;
    std::vector<engine::Ref<engine::GameObject>> _walkWaypoints;
    std::vector<engine::Ref<engine::GameObject>> _randomWaypoints;
    std::vector<engine::Ref<engine::GameObject>> _homeWaypoints;
    engine::TreeCallback _onFamilyActingTogether;
    TreeStartHook _treeStart;
};

}  // namespace game
