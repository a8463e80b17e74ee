#pragma once

#include "engine/math/Vector2.h"

namespace game {

// A button of a radial action menu: laid out on the arc, then popping out and shrinking away.
class IActionButton {
public:
    virtual ~IActionButton() = default;
    // Stores where the button ends up (canvas units from the menu's centre) and how big; it
    // starts from nothing at the centre.
    virtual void PrepareAnimation(engine::Vector2 position, engine::Vector2 size) = 0;
    virtual void AppearAnimation() = 0;
    virtual void DisappearAnimation() = 0;
    // Seconds its appear animation takes.
    virtual float AppearDuration() const = 0;
};

}  // namespace game
