#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/npc/TreeStartHook.h"
#include "game/npc/WalkingSpeed.h"
#include "game/world/IInteractable.h"

#include <vector>

namespace engine {
class Animator;
class AudioSource;
class BehaviorTree;
}  // namespace engine

namespace game {

class AudioClipHolder;
class ShopUIController;

// The shop keeper: walks behind the counter and, when tapped, greets and opens the vendor shop
// (the tutorial's reward instead while the tutorial waits at its vendor step).
class VendorNPC : public engine::Component, public IInteractable {
public:
    engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    engine::GameObject& GetGameObject() const override { return Owner(); }

    // The interaction stays open while the menu is shown.
    void WorldInteract(Player& player) override;
    void StopWorldInteraction(Player& player) override;
    float ActualSpeed() const { return _actualSpeed; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<VendorNPC>& t);

protected:
    virtual void OnBehaviorStart(engine::BehaviorTree& tree);

private:
    void SetInteracting(bool isInteracting) const;
    void PlayGreeting() const;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::AudioSource> _audioSource;
    AudioClipHolder* _vendorAudioClipHolder = nullptr;
    engine::Ref<ShopUIController> _shopUIController;
    engine::Ref<engine::BehaviorTree> _behaviorTree;
    engine::Vector3 _shopBoundCenter;
    engine::Vector3 _shopBoundSize;
    std::vector<engine::Ref<engine::GameObject>> _counterWaypooint;
    WalkingSpeed _walkingSpeed;
    float _actualSpeed = 0.0f;
    TreeStartHook _treeStart;
};

}  // namespace game
