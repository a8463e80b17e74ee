#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"
#include "game/world/items/PlainItem.h"

#include <array>
#include <string>

namespace engine {
class LineRenderer;
}

namespace game {

class Pet;

// A timed toy held in the hand: it casts a beam and puts a dot where the beam hits, which cats
// chase. Its time is the seconds left; at the end it is used up.
class LaserPointer : public PlainItem {
public:
    // Whole minutes, ":", then the remaining whole seconds as two digits ("1:15").
    std::string GetAmountTitle() const override;
    // Counts the time down; below 0 the pointer leaves the inventory and is destroyed. The title
    // refreshes once per whole second.
    void UpdateTimer();
    // A cat on the dot gains experience for this frame.
    void IncreaseExperience(Pet& pet) const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<LaserPointer>& t);

private:
    void SetDotShown(bool isShown) const;
    void CastBeam();

    engine::Ref<engine::LineRenderer> _lineRenderer;
    engine::Ref<engine::GameObject> _pointerOrigin;
    engine::Ref<engine::GameObject> _pointerTarget;
    engine::LayerMask _layerMask;
    float _range = 20.0f;
    float _experience = 1.0f;  // per second, each cat
    std::array<engine::Vector3, 2> _pointerPositions;
    int _lastSecondAmount = 0;
};

}  // namespace game
