/*
 * Lets behaviour trees signal each other by named events. The sending task unpacks its bound
 * arguments into std::any values and hands them to one tree. The receiving task is a listener on
 * its tree instance: a matching name sets a flag that OnUpdate reports and OnEnd clears.
 */
#include "engine/bt/tasks/EventTasks.h"

#include "engine/bt/BehaviorTree.h"

namespace engine {

void SendEvent::Describe(TypeBuilder<SendEvent>& t) {
    t.Field("eventName", &SendEvent::_eventName)
        .Field("target", &SendEvent::_target)
        .Field("argument1", &SendEvent::_argument1)
        .Field("argument2", &SendEvent::_argument2)
        .Field("argument3", &SendEvent::_argument3);
}

TaskStatus SendEvent::OnUpdate() {
    BehaviorTree* tree = &Tree();
    if (!_target.IsNone()) {
        // A bound target that yields no object or no tree fails the task; it does not fall back to
        // the sender's own tree.
        GameObject* target = _target.Value().Get();
        tree = target ? target->GetComponent<BehaviorTree>() : nullptr;
        if (!tree) return FailOnce("the target has no behaviour tree");
    }
    const std::array<const GenericVariable*, MAX_EVENT_ARGUMENTS> arguments{&_argument1, &_argument2, &_argument3};
    std::array<std::any, MAX_EVENT_ARGUMENTS> values;
    size_t count = 0;
    // Stops at the first unbound argument: with argument1 and argument3 bound but not argument2,
    // only one value is sent.
    while (count < values.size() && !arguments[count]->IsNone()) {
        values[count] = arguments[count]->Get()->ToAny();
        ++count;
    }
    tree->SendEventWith(_eventName.Value(), std::span<const std::any>(values.data(), count));
    return TaskStatus::Success;
}

void HasReceivedEvent::Describe(TypeBuilder<HasReceivedEvent>& t) {
    t.Field("eventName", &HasReceivedEvent::_eventName)
        .Field("storedValue1", &HasReceivedEvent::_storedValue1)
        .Field("storedValue2", &HasReceivedEvent::_storedValue2)
        .Field("storedValue3", &HasReceivedEvent::_storedValue3);
}

void HasReceivedEvent::ReceiveEvent(std::string_view name, std::span<const std::any> arguments) {
    if (name != _eventName.Value()) return;
    _received = true;
    const std::array<const GenericVariable*, MAX_EVENT_ARGUMENTS> stores{&_storedValue1, &_storedValue2, &_storedValue3};
    for (size_t i = 0; i < arguments.size() && i < stores.size(); ++i) {
        VariableBase* stored = stores[i]->Get();
        // A value of the wrong kind only warns. The flag is already set, so the event still counts
        // as received.
        if (stored && !stored->Assign(arguments[i])) {
            WarnOnce("argument " + std::to_string(i + 1) + " of \"" + std::string(name) + "\" is not a " +
                     stored->Type().name);
        }
    }
}

}  // namespace engine

