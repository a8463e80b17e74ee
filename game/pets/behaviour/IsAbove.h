#pragma once

#include "engine/bt/SharedTypes.h"
#include "engine/bt/Task.h"
#include "engine/content/TypeBuilder.h"

namespace game {

// Success while `value` is strictly above `threshold` (a need past the pet's limit).
class IsAbove : public engine::Conditional {
public:
    static void Describe(engine::TypeBuilder<IsAbove>& t) {
        t.Field("value", &IsAbove::_value).Field("threshold", &IsAbove::_threshold);
    }

    engine::TaskStatus OnUpdate() override {
        return _value.Value() > _threshold.Value() ? engine::TaskStatus::Success : engine::TaskStatus::Failure;
    }

private:
    engine::SharedFloat _value;
    engine::SharedFloat _threshold;
};

}  // namespace game
