#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class LineRenderer;
}

namespace game {

// One rope of the leash: a line that sags from the leash in the hand to an animal's leash point,
// redrawn every frame.
class Leash : public engine::Component {
public:
    static constexpr float LINE_WIDTH = 0.035f;
    // The rope's points: 11, from the start (the hand) to the end (the animal). The two middle
    // control points of the curve lie 5% of the distance below the lower end.
    static std::vector<engine::Vector3> Curve(engine::Vector3 start, engine::Vector3 end);

    engine::Transform* LeashPointStart() const;
    engine::Transform* LeashPointEnd() const;
    void SetLeashPoints(engine::Transform* start, engine::Transform* end);
    // Whether the rope's line is drawn.
    bool IsDrawn() const;
    void SetDrawn(bool isDrawn);
    const std::vector<engine::Vector3>& LeashSections() const { return _leashSections; }

    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

    static void Describe(engine::TypeBuilder<Leash>& t);

private:
    // The colour of the leash in the player's hand, when it has one.
    void TakeHandLeashColour() const;

    engine::Ref<engine::LineRenderer> _lineRenderer;
    engine::Ref<engine::GameObject> _leashPointStart;
    engine::Ref<engine::GameObject> _leashPointEnd;
    std::vector<engine::Vector3> _leashSections;
};

}  // namespace game
