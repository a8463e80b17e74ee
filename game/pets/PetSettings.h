#pragma once

#include "engine/content/Asset.h"
#include "engine/content/TypeBuilderFwd.h"

#include <vector>

namespace game {

class LevelConfig;
class PetAction;

// A species' tuning: speeds (before the pet's scale), needs rates and thresholds, and its levels.
class PetSettings : public engine::Asset {
public:
    float PantingSpeed() const { return _pantingSpeed; }
    float WalkSpeed() const { return _walkSpeed; }
    float RunSpeed() const { return _runSpeed; }
    float EnergyPerSpeed() const { return _energyPerSpeed; }
    float EnergyPerSit() const { return _energyPerSit; }
    float EnergyPerLay() const { return _energyPerLay; }
    float HungryPerTick() const { return _hungryPerTick; }
    float LeashExperience() const { return _leashExperience; }
    float LowEnergy() const { return _lowEnergy; }
    float MediumEnergy() const { return _mediumEnergy; }
    float ActionInteractionDistance() const { return _actionInteractionDistance; }
    float FoodEnergyLimit() const { return _foodEnergyLimit; }
    const game::LevelConfig* LevelConfig() const { return _levelConfig; }
    // The posture tricks (sit, lie down) and the other tricks, in menu order.
    const std::vector<PetAction*>& PetStateActions() const { return _petStateActions; }
    const std::vector<PetAction*>& PetActions() const { return _petActions; }

    // Refuses a settings asset without levels, rates or speeds that are negative or not finite,
    // and a trick whose per-level lists miss a level the species can reach.
    void Validate(engine::LoadContext& ctx) override;

    static void Describe(engine::TypeBuilder<PetSettings>& t);

private:
    float _pantingSpeed = 0.5f;
    float _walkSpeed = 1.0f;
    float _runSpeed = 2.5f;
    float _energyPerSpeed = 0.1f;
    float _energyPerSit = 0.05f;
    float _energyPerLay = 0.1f;
    float _hungryPerTick = 0.1f;
    float _leashExperience = 0.0001f;
    float _lowEnergy = 0.35f;
    float _mediumEnergy = 0.65f;
    float _actionInteractionDistance = 5.0f;
    float _foodEnergyLimit = 80.0f;
    game::LevelConfig* _levelConfig = nullptr;
    std::vector<PetAction*> _petStateActions;
    std::vector<PetAction*> _petActions;
};

}  // namespace game
