#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Template;
}
namespace engine::ui {
class Text;
}

namespace game {

// The coin or diamond counter: the first value shows at once, every later change counts up to the
// new value over the transition and floats the difference beside the counter.
class CurrencyText : public engine::Component {
public:
    // The player's coins (or diamonds) changed; nothing while there is no player.
    void UpdateCurrencyText();
    int ShownValue() const { return _currentCurrencyValue; }

    void OnEnable() override;
    static void Describe(engine::TypeBuilder<CurrencyText>& t);

private:
    engine::Routine CountUp();
    void Show(int value);
    void FloatDifference(int difference) const;
    void DestroyDifferences() const;

    engine::Ref<engine::ui::Text> _currencyText;
    engine::Template* _differencePrefab = nullptr;
    engine::Ref<engine::GameObject> _differenceContainer;
    bool _isPrimaryCurrency = true;
    float _currencyTransitionDuration = 1.0f;  // seconds
    bool _isInitialValue = true;
    int _currentCurrencyValue = 0;
    int _expectedCurrencyValue = 0;
    engine::RoutineId _countUp;
};

}  // namespace game
