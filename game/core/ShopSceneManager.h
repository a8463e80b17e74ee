#pragma once

#include "engine/object/Component.h"

namespace game {

// The shop scene's registry: announces itself to the hub while enabled, so the shop counts as
// loaded exactly then. The vendor places, exit door and shop screens join it with the shop's work.
class ShopSceneManager : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
