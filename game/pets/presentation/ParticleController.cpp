/*
 * Shows effects in two ways: ShowParticle activates and replays the object chosen by type, while
 * energy and loyalty gains pass through Accumulate, which turns an amount into a particle count,
 * and Emit, which lets that many out. Each gain kind keeps its own running sum between calls.
 * Separately, LateUpdate keeps the whole object above or below a target if one was set when Start
 * ran.
 */
#include "game/pets/presentation/ParticleController.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Runtime.h"

#include <cmath>

namespace game {
namespace {

engine::GameObject* RandomOf(const std::vector<engine::Ref<engine::GameObject>>& list) {
    if (list.empty()) return nullptr;
    // The upper bound has to be exclusive here, as an index equal to the size would read past the
    // list.
    const int index = engine::Runtime::Get().GetRandom().Range(0, static_cast<int>(list.size()));
    return list[static_cast<size_t>(index)].Get();
}

}  // namespace

// The energy effect has no type and is reached only through OnEnergyIncreased, while the loyalty
// effect serves both ShowParticle and OnLoyaltyIncrease. A value outside the enum gives null.
engine::GameObject* ParticleController::EffectOf(ParticleType type) const {
    switch (type) {
        case ParticleType::PET_LOVE: return _loveParticle.Get();
        case ParticleType::PET_FOOD: return _foodParticle.Get();
        case ParticleType::PET_SLEEP: return _sleepParticle.Get();
        case ParticleType::PET_GROW_UP: return _growUpParticle.Get();
        case ParticleType::HUMAN_POSITIVE: return RandomOf(_humanPositiveParticleList);
        case ParticleType::HUMAN_NEGATIVE: return RandomOf(_humanNegativeParticleList);
        case ParticleType::LOYALTY_INCREASE: return _loyaltyIncreaseParticle.Get();
        case ParticleType::FOOD_INCREASE: return _foodIncreaseParticle.Get();
        case ParticleType::POOP: return _poopParticle.Get();
        case ParticleType::LEVEL_UP: return _levelUpParticle.Get();
    }
    return nullptr;
}

void ParticleController::ShowParticle(ParticleType type) {
    engine::GameObject* effect = EffectOf(type);
    // Stored before the null check, so asking for a missing effect also clears the current one.
    _currentParticle = engine::Ref<engine::GameObject>(effect);
    if (!effect) return;
    effect->SetActive(true);
    // An effect already showing plays again from the start.
    if (auto* system = effect->GetComponent<engine::ParticleSystem>()) system->Play();
}

int ParticleController::Accumulate(float amount, float perParticle, float& summary) {
    // A step of zero or less, or a gain that is not a number, lets nothing out.
    if (!(perParticle > 0.0f) || !std::isfinite(amount)) return 0;
    // A gain above one step is paid out by itself and leaves the sum untouched: 12 with a step of
    // 5 gives 2 particles.
    if (amount > perParticle) return static_cast<int>(amount / perParticle);
    // Smaller gains add up: with a step of 5, a gain of 3 gives nothing, and a second 3 makes 6,
    // which lets one particle out and leaves 1.
    summary += amount;
    // The sum must exceed the step, not just reach it: exactly 5 of 5 waits for the next gain. As
    // neither the old sum nor the gain is above one step here, one particle is enough to bring the
    // sum back within it.
    if (summary <= perParticle) return 0;
    summary -= perParticle;
    return 1;
}

// Unlike ShowParticle, this does not change _currentParticle, and a count of zero does not
// activate the effect.
void ParticleController::Emit(engine::GameObject* effect, int count) {
    if (!effect || count <= 0) return;
    effect->SetActive(true);
    if (auto* system = effect->GetComponent<engine::ParticleSystem>()) system->Emit(count);
}

void ParticleController::OnEnergyIncreased(float amount) {
    engine::GameObject* effect = _energyIncreaseParticle.Get();
    // The effect is checked before Accumulate runs, so gains made without one are not saved up for
    // later.
    if (effect) Emit(effect, Accumulate(amount, _emitParticlePerEnergy, _energySummary));
}

void ParticleController::OnLoyaltyIncrease(float amount) {
    engine::GameObject* effect = _loyaltyIncreaseParticle.Get();
    if (effect) Emit(effect, Accumulate(amount, _emitParticlePerLoyalty, _loyaltySummary));
}

// Decided once: a target assigned after Start is not followed if there was none before.
void ParticleController::Start() { _isUpdateTargetPosition = _targetTransform.Get() != nullptr; }

void ParticleController::LateUpdate() {
    if (!_isUpdateTargetPosition) return;
    const engine::GameObject* target = _targetTransform.Get();
    // The target can be gone later even though Start found it; the object then stays where it was
    // last put.
    if (!target) return;
    const engine::Vector3 at = target->GetTransform().Position();
    engine::Transform& own = GetTransform();
    // Only x and z follow the target; the height stays the object's own.
    own.SetPosition({at.x, own.Position().y, at.z});
}

void ParticleController::Describe(engine::TypeBuilder<ParticleController>& t) {
    t.Field("_loveParticle", &ParticleController::_loveParticle)
        .Field("_foodParticle", &ParticleController::_foodParticle)
        .Field("_sleepParticle", &ParticleController::_sleepParticle)
        .Field("_growUpParticle", &ParticleController::_growUpParticle)
        .Field("_loyaltyIncreaseParticle", &ParticleController::_loyaltyIncreaseParticle)
        .Field("_foodIncreaseParticle", &ParticleController::_foodIncreaseParticle)
        .Field("_energyIncreaseParticle", &ParticleController::_energyIncreaseParticle)
        .Field("_poopParticle", &ParticleController::_poopParticle)
        .Field("_levelUpParticle", &ParticleController::_levelUpParticle)
        .Field("_humanPositiveParticleList", &ParticleController::_humanPositiveParticleList)
        .Field("_humanNegativeParticleList", &ParticleController::_humanNegativeParticleList)
        .Field("_targetTransform", &ParticleController::_targetTransform)
        .Field("_emitParticlePerEnergy", &ParticleController::_emitParticlePerEnergy)
        .Field("_emitParticlePerLoyalty", &ParticleController::_emitParticlePerLoyalty);
}

}  // namespace game
