#pragma once

#include "engine/object/Component.h"

namespace game {

// The six-step tutorial on the hub; for now only the scene hooks the hub calls.
class TutorialManager : public engine::Component {
public:
    // After an arrival in the world scene (and the pet-collection room closing over it).
    void OnWorldSceneLoaded() {}
    // After an arrival in the shop scene (and the pet-collection room closing over it).
    void OnShopSceneLoaded() {}
};

}  // namespace game
