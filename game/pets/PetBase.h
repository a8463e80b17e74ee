#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"
#include "game/pets/PetState.h"
#include "game/world/IInteractable.h"
#include "game/world/items/PetType.h"

namespace engine {
class Animator;
class BehaviorTree;
class Collider;
class NavMeshAgent;
}  // namespace engine

namespace game {

class HeadRotation;

// The root of every pet-like animal: species, posture, food and energy, loyalty, scale and the
// parts of the frame all animals share (measuring how fast it really moves and turns for the
// animator, aligning to slopes, starting its tree). It does nothing of its own until its tree
// reports that it has started: until then it cannot be tapped and its frame is skipped.
class PetBase : public engine::Component, public IInteractable {
public:
    static constexpr float SPEED_CLAMP_WHILE_SWIMMING = 0.35f;

    engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    engine::GameObject& GetGameObject() const override { return Owner(); }

    // Where a carried item or animal is held.
    virtual engine::Transform* MountTransform() const { return MouthTransform(); }

    game::PetType PetType() const { return _petType; }
    game::PetState PetState() const { return _petState; }
    virtual void SetPetState(game::PetState state) { _petState = state; }
    float TotalEnergy() const { return _totalEnergy; }
    void SetTotalEnergy(float value) { _totalEnergy = value; }
    float ActualSpeed() const { return _actualSpeed; }
    float ActualRotation() const { return _actualRotation; }
    float Energy() const { return _energy; }
    void SetEnergy(float value) { _energy = value; }
    float Food() const { return _food; }
    void SetFood(float value) { _food = value; }
    float MovementSpeed() const { return _movementSpeed; }
    void SetMovementSpeed(float value) { _movementSpeed = value; }
    float CurrentScale() const { return _currentScale; }
    float PuppyScale() const { return _puppyScale; }
    float AdultScale() const { return _adultScale; }
    float Experience() const { return _experience; }
    void SetExperience(float value) { _experience = value; }
    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    bool IsLeashed() const { return _isLeashed; }
    void SetIsLeashed(bool leashed) { _isLeashed = leashed; }
    bool IsSwimming() const { return _isSwimming; }
    void SetIsSwimming(bool swimming) { _isSwimming = swimming; }
    bool IsInsideWater() const { return _isInsideWater; }
    bool IsBehaviorStarted() const { return _isBehaviorStarted; }
    engine::Transform* LeashPoint() const;
    engine::Transform* MouthTransform() const;
    engine::NavMeshAgent* NavMeshAgent() const;
    engine::BehaviorTree* BehaviorTree() const;
    engine::Animator* Animator() const;

    float Tiredness() const { return 1.0f - _energy / 100.0f; }
    float Hungry() const { return 1.0f - _food / 100.0f; }
    bool IsPuppy() const { return _level < 2; }

    // Collider (taps, other animals' triggers) and navigation agent on or off.
    void SetInteractable(bool colliderValue, bool navMeshValue);
    void SetInsideWater(bool isInsideWater);
    // Head look-at on (aimed at the player's camera) or off.
    void ControlHeadRotation(bool isControl);
    game::HeadRotation* HeadRotation() const;
    void UpdateMovementValues();
    // Measures this frame's speed and turn and hands them to the animator.
    void UpdateSpeedAndRotation();

    void Awake() final { Setup(); }
    void Start() final { Begin(); }
    void Update() final { Tick(); }
    void FixedUpdate() final { HandleSlope(); }
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<PetBase>& t);

protected:
    virtual void InitBehaviourTreeValues() = 0;
    virtual void UpdateMovementSpeed() = 0;
    virtual void UpdateValues() = 0;
    virtual void OnSlope() = 0;
    virtual void Setup();
    virtual void Begin();
    virtual void Tick();
    virtual void OnBehaviorStart(engine::BehaviorTree& tree);
    virtual void EnableBehaviour();

    void SetCurrentScale(float scale);

    game::PetType _petType = game::PetType::NONE;
    game::PetState _petState = game::PetState::STAND;
    int _level = 1;
    float _experience = 0.0f;
    float _food = 1.0f;
    float _energy = 1.0f;
    float _totalEnergy = 1.0f;
    float _movementSpeed = 0.0f;

private:
    void HandleSlope();
    void ListenForTreeStart();

    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::NavMeshAgent> _navMeshAgent;
    engine::Ref<engine::BehaviorTree> _behaviorTree;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<game::HeadRotation> _headRotation;
    float _runAnimationSpeedClamp = 3.5f;
    float _adultScale = 1.0f;
    float _puppyScale = 0.6f;
    bool _isLeashed = false;
    engine::Ref<engine::GameObject> _leashPoint;
    engine::Ref<engine::GameObject> _mouthTransform;
    engine::LayerMask _slopeLayerMask;
    float _horizontalRotationSpeed = 4.0f;
    engine::Vector3 _previousPosition;
    engine::Vector3 _currentPosition;
    float _actualSpeed = 0.0f;
    float _actualRotation = 0.0f;
    float _previousRotationY = 0.0f;
    float _currentScale = 1.0f;
    bool _isBehaviorStarted = false;
    bool _isSwimming = false;
    bool _isInsideWater = false;
    int _treeStartListener = 0;
};

}  // namespace game
