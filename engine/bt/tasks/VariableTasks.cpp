/*
 * Copies and compares variables whose kind is known only at run time. Both tasks use CheckSameKind
 * as their input check, and their updates still test the pointers themselves before using them.
 */
#include "engine/bt/tasks/VariableTasks.h"

namespace engine {

std::string CheckSameKind(const GenericVariable& a, const GenericVariable& b) {
    if (a.IsNone() || b.IsNone()) return "both variables must be given";
    // The type identity decides; the names serve only the message.
    if (a.Get()->Type().type != b.Get()->Type().type) {
        return "a " + a.Get()->Type().name + " cannot meet a " + b.Get()->Type().name;
    }
    return {};
}

void SetVariable::Describe(TypeBuilder<SetVariable>& t) {
    t.Field("variable", &SetVariable::_variable).Field("value", &SetVariable::_value);
}

std::string SetVariable::CheckInputs() const { return CheckSameKind(_variable, _value); }

TaskStatus SetVariable::OnUpdate() {
    VariableBase* target = _variable.Get();
    const VariableBase* source = _value.Get();
    if (!target || !source || !target->CopyFrom(*source)) return FailOnce("the variables do not match");
    return TaskStatus::Success;
}

void CompareVariable::Describe(TypeBuilder<CompareVariable>& t) {
    t.Field("variable", &CompareVariable::_variable).Field("compareTo", &CompareVariable::_compareTo);
}

std::string CompareVariable::CheckInputs() const { return CheckSameKind(_variable, _compareTo); }

TaskStatus CompareVariable::OnUpdate() {
    const VariableBase* a = _variable.Get();
    const VariableBase* b = _compareTo.Get();
    // A missing variable gives the same Failure as an unequal one, with no message.
    return a && b && a->Equals(*b) ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace engine
