#pragma once

#include "engine/content/Asset.h"
#include "engine/content/TypeBuilder.h"

namespace game {

// The thresholds an owned pet's tree compares tiredness and hunger with; the critical ones also
// decide whether the pet accepts a tap.
class PetBehaviorSettings : public engine::Asset {
public:
    float CriticalHungry() const { return _criticalHungry; }
    float MediumHungry() const { return _mediumHungry; }
    float CriticalTiredness() const { return _criticalTiredness; }
    float MediumTiredness() const { return _mediumTiredness; }

    static void Describe(engine::TypeBuilder<PetBehaviorSettings>& t) {
        t.Field("_criticalHungry", &PetBehaviorSettings::_criticalHungry)
            .Field("_mediumHungry", &PetBehaviorSettings::_mediumHungry)
            .Field("_criticalTiredness", &PetBehaviorSettings::_criticalTiredness)
            .Field("_mediumTiredness", &PetBehaviorSettings::_mediumTiredness);
    }

private:
    float _criticalHungry = 0.9f;
    float _mediumHungry = 0.6f;
    float _criticalTiredness = 0.9f;
    float _mediumTiredness = 0.6f;
};

}  // namespace game
