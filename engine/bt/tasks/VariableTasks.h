#pragma once

#include "engine/bt/SharedVariable.h"
#include "engine/bt/Task.h"
#include "engine/content/TypeBuilder.h"

namespace engine {

// Copies `value` (a variable or a typed constant) into `variable`, of any kind; Success.
class SetVariable : public Action {
public:
    static void Describe(TypeBuilder<SetVariable>& t);

    TaskStatus OnUpdate() override;

protected:
    std::string CheckInputs() const override;

private:
    GenericVariable _variable;
    GenericVariable _value;
};

// Success when `variable` equals `compareTo`, of any kind.
class CompareVariable : public Conditional {
public:
    static void Describe(TypeBuilder<CompareVariable>& t);

    TaskStatus OnUpdate() override;

protected:
    std::string CheckInputs() const override;

private:
    GenericVariable _variable;
    GenericVariable _compareTo;
};

// Why two generic inputs cannot meet: one missing, or their kinds differ; empty when they can.
std::string CheckSameKind(const GenericVariable& a, const GenericVariable& b);

}  // namespace engine
