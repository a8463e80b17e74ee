#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/pets/presentation/ParticleType.h"

#include <vector>

namespace game {

// The effects of one pet or resident: each authored effect object (with its particle system)
// is shown by type, and energy and loyalty gains trickle out as particles through two emitters
// that carry the fractions over between gains.
class ParticleController : public engine::Component {
public:
    // Activates (and replays) the type's effect; residents draw a random one of their positive or
    // negative lists. Nothing when the effect is missing.
    void ShowParticle(ParticleType type);
    // Energy gained (positive amounts): one particle per _emitParticlePerEnergy.
    void OnEnergyIncreased(float amount);
    // Experience gained: one particle per _emitParticlePerLoyalty.
    void OnLoyaltyIncrease(float amount);
    // The effect shown last; null before any.
    engine::GameObject* CurrentParticle() const { return _currentParticle.Get(); }
    // What each emitter has summed below a whole particle.
    float EnergySummary() const { return _energySummary; }
    float LoyaltySummary() const { return _loyaltySummary; }

    void Start() override;
    void LateUpdate() override;

    static void Describe(engine::TypeBuilder<ParticleController>& t);

private:
    // One accumulating emitter: how many particles a gain lets out.
    static int Accumulate(float amount, float perParticle, float& summary);
    engine::GameObject* EffectOf(ParticleType type) const;
    static void Emit(engine::GameObject* effect, int count);

    engine::Ref<engine::GameObject> _loveParticle;
    engine::Ref<engine::GameObject> _foodParticle;
    engine::Ref<engine::GameObject> _sleepParticle;
    engine::Ref<engine::GameObject> _growUpParticle;
    engine::Ref<engine::GameObject> _loyaltyIncreaseParticle;
    engine::Ref<engine::GameObject> _foodIncreaseParticle;
    engine::Ref<engine::GameObject> _energyIncreaseParticle;
    engine::Ref<engine::GameObject> _poopParticle;
    engine::Ref<engine::GameObject> _levelUpParticle;
    std::vector<engine::Ref<engine::GameObject>> _humanPositiveParticleList;
    std::vector<engine::Ref<engine::GameObject>> _humanNegativeParticleList;
    engine::Ref<engine::GameObject> _targetTransform;
    float _emitParticlePerEnergy = 1.0f;
    float _emitParticlePerLoyalty = 1.0f;

    engine::Ref<engine::GameObject> _currentParticle;
    float _energySummary = 0.0f;
    float _loyaltySummary = 0.0f;
    bool _isUpdateTargetPosition = false;
};

}  // namespace game
