#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace game {

// A walk-in door: it arms once the player is farther than the enable distance, and fires once the
// player, inside its trigger, comes nearer than the enter distance while it is armed. A player who arrives
// near it (at a door's arrival point) must step away before it can fire; after firing it waits
// for the player to leave and enter its trigger again.
class DoorCheckpoint : public engine::Component {
public:
    // Armed: the player has been farther than the enable distance since the scene started.
    bool IsEnterEnabled() const { return _isEnterEnabled; }
    // The player's collider is inside the trigger.
    bool IsPlayerTriggered() const { return _isPlayerTriggered; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<DoorCheckpoint>& t);

protected:
    // The player walked in.
    virtual void OnDoorEntered() {}

private:
    // Only a collider on the player's own object counts, not one it carries.
    static bool IsPlayer(const engine::Collider& collider);
    void SetEnterEnabled(bool isEnabled);

    engine::Ref<engine::GameObject> _enterParticle;
    float _distanceToEnter = 1.5f;
    float _distanceToEnable = 2.5f;
    bool _isEnterEnabled = false;
    bool _isPlayerTriggered = false;
};

}  // namespace game
