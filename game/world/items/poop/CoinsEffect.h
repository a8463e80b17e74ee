#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"

namespace game {

// The little shower of coins over a trash can: it rises, spins and goes away by itself.
class CoinsEffect : public engine::Component {
public:
    void Update() override;

    static void Describe(engine::TypeBuilder<CoinsEffect>& t);

private:
    float _lifetime = 1.0f;       // seconds
    float _riseSpeed = 0.8f;      // units per second
    float _spinSpeed = 360.0f;    // degrees per second
    float _age = 0.0f;
};

}  // namespace game
