/*
 * Draws wander points round the pet's present position, so the area moves along with the pet.
 */
#include "game/pets/behaviour/PetWander.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/Transform.h"

#include <cmath>

namespace game {
namespace {

constexpr float TWO_PI = 6.2831853f;

}  // namespace

void PetWander::Describe(engine::TypeBuilder<PetWander>& t) {
    t.Base<engine::NavMovement>().Field("wanderRadius", &PetWander::_wanderRadius).Field("pauseTime", &PetWander::_pauseTime);
}

engine::Vector3 PetWander::WishPoint(engine::Random& random) const {
    const float angle = random.Range(0.0f, TWO_PI);
    // The lower end of 0.5 keeps the point from falling on the pet itself.
    const float distance = random.Range(0.5f, _wanderRadius.Value());
    // The offset has no height, so the point lies level with the pet.
    return GetTransform().Position() + engine::Vector3(std::cos(angle), 0.0f, std::sin(angle)) * distance;
}

}  // namespace game
