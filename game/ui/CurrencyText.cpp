/*
 * Shows one of the player's two currencies and animates its changes. UpdateCurrencyText compares
 * the player's value with the last target, floats the difference and starts CountUp, which moves
 * the shown number through Show. The shown value and the target are kept apart, so a change in the
 * middle of a count carries on from the number on screen.
 */
#include "game/ui/CurrencyText.h"

#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Text.h"
#include "game/ui/CurrencyDifferenceText.h"
#include "game/world/Player.h"

#include <vector>

namespace game {

void CurrencyText::OnEnable() {
    // Must come before the update, which may float a new difference that this would destroy as
    // well.
    DestroyDifferences();
    UpdateCurrencyText();
}

void CurrencyText::UpdateCurrencyText() {
    const Player* player = Player::Instance();
    if (!player) return;
    const int value = _isPrimaryCurrency ? player->PrimaryCurrency() : player->SecondaryCurrency();
    if (_isInitialValue) {
        _expectedCurrencyValue = value;
        Show(value);
        _isInitialValue = false;
        return;
    }
    // Measured from the last target, not from the number on screen: going from 100 to 130 and
    // then, while 110 is shown, to 150 floats +30 and +20.
    const int difference = value - _expectedCurrencyValue;
    if (difference != 0) FloatDifference(difference);
    _expectedCurrencyValue = value;
    // Two counts running at once would both write the counter.
    StopRoutine(_countUp);
    _countUp = StartRoutine(CountUp());
}

engine::Routine CurrencyText::CountUp() {
    float elapsed = 0.0f;
    while (elapsed < _currencyTransitionDuration) {
        // From the value shown in the last step, so the count slows towards its end.
        const float t = elapsed / _currencyTransitionDuration;
        // With 20 shown, 100 expected and half the duration gone, this step shows 60.
        const float between = static_cast<float>(_currentCurrencyValue) +
                              static_cast<float>(_expectedCurrencyValue - _currentCurrencyValue) * t;
        Show(static_cast<int>(between));
        co_await engine::NextFrame{};
        elapsed += engine::Runtime::Get().GetTime().DeltaTime();
    }
    // The steps cut off fractions and need not reach the target, so the exact value is set last.
    Show(_expectedCurrencyValue);
    _countUp = {};
}

void CurrencyText::Show(int value) {
    _currentCurrencyValue = value;
    if (engine::ui::Text* text = _currencyText.Get()) text->SetText(std::to_string(value));
}

void CurrencyText::FloatDifference(int difference) const {
    engine::GameObject* container = _differenceContainer.Get();
    if (!_differencePrefab || !container) return;
    engine::GameObject* made = engine::Instantiate(*_differencePrefab, &container->GetTransform());
    auto* text = made ? made->GetComponent<CurrencyDifferenceText>() : nullptr;
    if (text) text->SetText(difference > 0 ? "+" + std::to_string(difference) : std::to_string(difference));
}

void CurrencyText::DestroyDifferences() const {
    engine::GameObject* container = _differenceContainer.Get();
    if (!container) return;
    // Collected first, so that destroying cannot disturb the child list being walked.
    std::vector<engine::GameObject*> floating;
    for (const engine::Transform* child : container->GetTransform().Children()) floating.push_back(&child->Owner());
    for (engine::GameObject* child : floating) engine::Runtime::Get().Destroy(*child);
}

void CurrencyText::Describe(engine::TypeBuilder<CurrencyText>& t) {
    t.Field("_currencyText", &CurrencyText::_currencyText)
        .Field("_differencePrefab", &CurrencyText::_differencePrefab)
        .Field("_differenceContainer", &CurrencyText::_differenceContainer)
        .Field("_isPrimaryCurrency", &CurrencyText::_isPrimaryCurrency)
        .Field("_currencyTransitionDuration", &CurrencyText::_currencyTransitionDuration).Above(0)
        .Method("UpdateCurrencyText", &CurrencyText::UpdateCurrencyText);
}

}  // namespace game
