#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/npc/EvadeTargets.h"
#include "game/pets/PetBase.h"

#include <vector>

namespace game {

class DogNPC;
class NPCBase;

// A parrot of the park: patrols its waypoints and flies off from people and dogs. The player
// only makes it hop away on foot; a resident or a resident's dog makes it take to the air.
class WildParrot : public PetBase {
public:
    void WorldInteract(Player&) override {}
    void StopWorldInteraction(Player&) override {}

    bool IsEvadingPlayer() const { return _evadeTargets.IsEvadingPlayer(); }
    engine::GameObject* LastEvadeTarget() const { return _evadeTargets.LastEvadeTarget(); }

    // From its trigger router.
    void OnPlayerEntered(Player& player);
    void OnPlayerExited(Player& player);
    void OnResidentEntered(NPCBase& resident);
    void OnResidentExited(NPCBase& resident);
    // The dog first gets its chance to chase the parrot.
    void OnDogEntered(DogNPC& dog);
    void OnDogExited(DogNPC& dog);

    static void Describe(engine::TypeBuilder<WildParrot>& t);

protected:
    void InitBehaviourTreeValues() override;
    void UpdateMovementSpeed() override {}
    void UpdateValues() override {}
    void OnSlope() override {}

private:
    void AddEvadeTarget(engine::GameObject& target, bool isPlayer);
    void RemoveEvadeTarget(const engine::GameObject& target, bool isPlayer);

    std::vector<engine::Ref<engine::GameObject>> _patrolWayPoints;
    EvadeTargets _evadeTargets;
};

}  // namespace game
