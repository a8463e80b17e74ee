/*
 * A resident whose tree gets a list of waypoints once it has started.
 */
#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/npc/NPCBase.h"

#include <vector>

namespace game {

// A resident who walks a route of waypoints.
class HumanNPC : public NPCBase {
public:
    void InitBehaviourValues() override;
    // With no house, NPCBase::OnBehaviorStart writes no house bounds, so the route alone is set
    // here.
    HouseNPC* GetHouse() const override { return nullptr; }

    static void Describe(engine::TypeBuilder<HumanNPC>& t) {
        t.Base<NPCBase>().Field("_patrolWayPoints", &HumanNPC::_patrolWayPoints);
    }

private:
    std::vector<engine::Ref<engine::GameObject>> _patrolWayPoints;
};

}  // namespace game
