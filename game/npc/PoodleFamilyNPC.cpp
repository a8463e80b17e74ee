/*
 * Sets up the one tree that leads the whole family. Start waits for that tree; once it starts,
 * OnBehaviorStart gives it the house bounds, the three waypoint lists, the members' objects and a
 * callback. When the tree runs the callback, SetActingTogether passes the switch on to each
 * member's own tree.
 */
#include "game/npc/PoodleFamilyNPC.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/content/TypeBuilder.h"
#include "game/npc/HouseNPC.h"
#include "game/npc/PoodleHumanNPC.h"
#include "game/npc/PoodleNPC.h"

#include <string>

namespace game {
namespace {

// Gives the member's game object, or null when the index is past the end or the reference is
// empty, so a short list needs no check by the caller.
template <class T>
engine::GameObject* ObjectAt(const std::vector<engine::Ref<T>>& members, size_t index) {
    T* member = index < members.size() ? members[index].Get() : nullptr;
    return member ? &member->Owner() : nullptr;
}

}  // namespace

HouseNPC* PoodleFamilyNPC::FamilyHouse() const { return _familyHouse.Get(); }

void PoodleFamilyNPC::SetActingTogether(bool isActingTogether) {
    for (const engine::Ref<PoodleNPC>& dog : _poodleNPC) {
        // Empty references are skipped, so one absent member does not keep the others from
        // switching.
        if (PoodleNPC* found = dog.Get()) found->SetActingTogether(isActingTogether);
    }
    for (const engine::Ref<PoodleHumanNPC>& person : _poodleHumanNPC) {
        if (PoodleHumanNPC* found = person.Get()) found->SetActingTogether(isActingTogether);
    }
}

void PoodleFamilyNPC::Start() {
    _treeStart.Listen(_behaviorTree.Get(), [this](engine::BehaviorTree& started) { OnBehaviorStart(started); });
}

void PoodleFamilyNPC::OnDestroy() { _treeStart.Stop(); }

void PoodleFamilyNPC::OnBehaviorStart(engine::BehaviorTree& tree) {
    // The callback holds a Ref instead of a raw this and looks it up at each call, so a call that
    // no longer finds the family does nothing.
    const engine::Ref<PoodleFamilyNPC> self(this);
    _onFamilyActingTogether = [self](std::span<const std::any> arguments) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing: an int 1
        // is ignored, while a bool false is passed on.
        const bool* isActingTogether = arguments.empty() ? nullptr : std::any_cast<bool>(&arguments[0]);
        PoodleFamilyNPC* family = self.Get();
        if (family && isActingTogether) family->SetActingTogether(*isActingTogether);
    };
    if (const HouseNPC* house = FamilyHouse()) {
        tree.SetVariableValue("HouseBoundCenter", house->Center());
        tree.SetVariableValue("HouseBoundSize", house->Size());
    }
    tree.SetVariableValue("OnFamilyActingTogether", _onFamilyActingTogether);
    tree.SetVariableValue("WalkWaypoints", _walkWaypoints);
    tree.SetVariableValue("RandomWaypoints", _randomWaypoints);
    tree.SetVariableValue("HomeWaypoints", _homeWaypoints);
    // Index 0 fills Poodle_1 and PoodleHuman_1, index 1 the second pair. A family with one dog
    // gets null in Poodle_2; a third dog would still be switched by SetActingTogether but gets no
    // variable.
    for (size_t i = 0; i < 2; ++i) {
        const std::string number = std::to_string(i + 1);
        tree.SetVariableValue("Poodle_" + number, ObjectAt(_poodleNPC, i));
        tree.SetVariableValue("PoodleHuman_" + number, ObjectAt(_poodleHumanNPC, i));
    }
}

void PoodleFamilyNPC::Describe(engine::TypeBuilder<PoodleFamilyNPC>& t) {
    t.Field("_behaviorTree", &PoodleFamilyNPC::_behaviorTree)
        .Field("_familyHouse", &PoodleFamilyNPC::_familyHouse)
        .Field("_poodleHumanNPC", &PoodleFamilyNPC::_poodleHumanNPC)
        .Field("_poodleNPC", &PoodleFamilyNPC::_poodleNPC)
        .Field("_walkWaypoints", &PoodleFamilyNPC::_walkWaypoints)
        .Field("_randomWaypoints", &PoodleFamilyNPC::_randomWaypoints)
        .Field("_homeWaypoints", &PoodleFamilyNPC::_homeWaypoints);
}

}  // namespace game
