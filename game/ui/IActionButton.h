#pragma once

#include "engine/math/Vector2.h"

namespace game {

// A button of a radial action menu: the container lays it out, then lets it grow in and out.
class IActionButton {
public:
    virtual ~IActionButton() = default;
    virtual void PrepareAnimation(engine::Vector2 position, engine::Vector2 size) = 0;
    virtual void AppearAnimation() = 0;
    virtual void DisappearAnimation() = 0;
};

}  // namespace game
