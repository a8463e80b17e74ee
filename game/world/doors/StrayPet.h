#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Component.h"
#include "game/world/doors/PetState.h"

namespace game {

// A stray animal of the streets. For now only what the shelter reads: its state and its reward.
class StrayPet : public engine::Component {
public:
    game::PetState PetState() const { return _petState; }
    void SetPetState(game::PetState state) { _petState = state; }
    // Coins paid when the shelter takes it in.
    int CaptureReward() const { return _captureReward; }
    void Poop() {}

    static void Describe(engine::TypeBuilder<StrayPet>& t) {
        t.Field("_petState", &StrayPet::_petState).Field("_captureReward", &StrayPet::_captureReward).Min(0);
    }

private:
    game::PetState _petState = game::PetState::STAND;
    int _captureReward = 500;
};

}  // namespace game
