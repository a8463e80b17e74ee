#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"

namespace game {

class PetBase;
class Water;

// Lets an animal swim: inside a water volume it probes the ground below, and where the water is
// deeper than its swimming depth its navigation agent is lifted so the body floats at the surface,
// the body tilts into a swimming pose, and ripples follow it; on the way out it drips.
class WaterAgentMovement : public engine::Component {
public:
    void OnWaterEnter(const Water& water);
    void OnWaterExit();
    // How deep the body lies below the surface: the puppy's depth below level 2.
    float SwimmingDepth() const;
    bool IsInsideWater() const { return _isInsideWater; }
    bool IsSwimming() const { return _isSwimming; }
    float CurrentRotationX() const { return _currentRotationX; }

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<WaterAgentMovement>& t);

private:
    void ProbeDepth();
    void AfterAnimation();
    void SetSwimming(bool swimming);
    void SetArmatureTilt(float degrees) const;

    engine::Ref<PetBase> _pet;
    engine::Ref<engine::GameObject> _armature;
    float _swimmingDepthPuppy = 0.25f;
    float _swimmingDepthAdult = 0.3f;
    float _rotationSpeed = 30.0f;
    float _swimmingRotationX = -110.0f;
    float _defaultRotationX = -90.0f;
    float _raycastDistance = 5.0f;
    engine::LayerMask _layerMask = engine::LayerMask::Everything();
    engine::Ref<engine::GameObject> _waterRippleVFX;
    engine::Ref<engine::GameObject> _waterDrippingVFX;

    bool _isInsideWater = false;
    float _currentSeaLevel = 0.0f;
    bool _isSwimming = false;
    float _currentRotationX = -90.0f;
};

}  // namespace game
