/*
 * Checks a species' tuning and gives the engine the names of its fields. Validate first wants a
 * level config, then tests the rates and speeds, and last measures the per-level lists of the
 * tricks against the level count taken from that config. Describe binds the strings that Validate
 * reports to the same members, so a renamed field has to change in both.
 */
#include "game/pets/PetSettings.h"

#include "engine/content/LoadContext.h"
#include "engine/content/TypeBuilder.h"
#include "game/pets/LevelConfig.h"
#include "game/pets/tricks/PetAction.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

namespace game {

void PetSettings::Validate(engine::LoadContext& ctx) {
    // The level count further down is read through this pointer, so this check has to come before
    // it.
    if (!_levelConfig) ctx.Fail("_levelConfig is required");
    const std::initializer_list<std::pair<const char*, float>> values = {
        {"_pantingSpeed", _pantingSpeed},     {"_walkSpeed", _walkSpeed},         {"_runSpeed", _runSpeed},
        {"_energyPerSpeed", _energyPerSpeed}, {"_energyPerSit", _energyPerSit},   {"_energyPerLay", _energyPerLay},
        {"_hungryPerTick", _hungryPerTick},   {"_leashExperience", _leashExperience}};
    for (const auto& [name, value] : values) {
        // NaN compares false with every number, so value < 0 alone would let it pass; isfinite
        // stops it, and infinity too. Zero is accepted.
        if (!std::isfinite(value) || value < 0.0f) ctx.Fail(std::string(name) + " must be a number of 0 or more");
    }
    // Levels 0 up to the number of thresholds.
    const int levelCount = static_cast<int>(_levelConfig->RequiredExperience().size()) + 1;
    for (const auto& [name, tricks] : {std::pair{"_petStateActions", &_petStateActions}, std::pair{"_petActions", &_petActions}}) {
        for (const PetAction* trick : *tricks) {
            // With three thresholds a trick must cover 4 levels, 0 to 3; with none it must still
            // cover level 0. Null entries are skipped, not refused.
            if (trick && !trick->CoversLevels(levelCount)) {
                // The message names only the trick, so the list it stands in is set here, before
                // Fail.
                ctx.SetField(name);
                ctx.Fail("the trick " + trick->Path() + " needs an entry per level, " + std::to_string(levelCount) + " in all");
            }
        }
    }
}

void PetSettings::Describe(engine::TypeBuilder<PetSettings>& t) {
    t.Field("_pantingSpeed", &PetSettings::_pantingSpeed)
        .Field("_walkSpeed", &PetSettings::_walkSpeed)
        .Field("_runSpeed", &PetSettings::_runSpeed)
        .Field("_energyPerSpeed", &PetSettings::_energyPerSpeed)
        .Field("_energyPerSit", &PetSettings::_energyPerSit)
        .Field("_energyPerLay", &PetSettings::_energyPerLay)
        .Field("_hungryPerTick", &PetSettings::_hungryPerTick)
        .Field("_leashExperience", &PetSettings::_leashExperience)
        .Field("_lowEnergy", &PetSettings::_lowEnergy)
        .Field("_mediumEnergy", &PetSettings::_mediumEnergy)
        .Field("_actionInteractionDistance", &PetSettings::_actionInteractionDistance)
        .Field("_foodEnergyLimit", &PetSettings::_foodEnergyLimit)
        .Field("_levelConfig", &PetSettings::_levelConfig)
        .Field("_petStateActions", &PetSettings::_petStateActions)
        .Field("_petActions", &PetSettings::_petActions);
}

}  // namespace game
