/*
 * Collects the bound parameters into a reused array and hands the callback a view of the filled
 * part.
 */
#include "game/pets/behaviour/Callback.h"

#include "engine/content/TypeBuilder.h"

#include <exception>
#include <span>

namespace game {

void Callback::Describe(engine::TypeBuilder<Callback>& t) {
    t.Field("action", &Callback::_action)
        .Field("parameter1", &Callback::_parameter1)
        .Field("parameter2", &Callback::_parameter2)
        .Field("parameter3", &Callback::_parameter3)
        .Field("parameter4", &Callback::_parameter4);
}

engine::TaskStatus Callback::OnUpdate() {
    size_t count = 0;
    for (const engine::GenericVariable* parameter : {&_parameter1, &_parameter2, &_parameter3, &_parameter4}) {
        const engine::VariableBase* value = parameter->Get();
        // A gap ends the list: with parameters 1 and 3 bound but not 2, the callback gets one
        // value.
        if (!value) break;
        _values[count++] = value->ToAny();
    }
    const engine::TreeCallback& callback = _action.Value();
    try {
        // The span covers only this run's values and points into the task, so a callback that
        // needs them later must copy them. An empty callback counts as Success.
        if (callback) callback(std::span<const std::any>(_values.data(), count));
    } catch (const std::exception& e) {
        WarnOnce(e.what());
        return engine::TaskStatus::Failure;
    }
    return engine::TaskStatus::Success;
}

}  // namespace game
