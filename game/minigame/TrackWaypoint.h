#pragma once

#include "engine/anim/Gradient.h"
#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class TrackObstacle;

// A marker of the course the runner must enter in order. Its colour eases along a gradient by
// how near it is to the marker expected next (0 the next one, 1 far off).
class TrackWaypoint : public engine::Component {
public:
    game::TrackObstacle* TrackObstacle() const;
    void SetTrackObstacle(game::TrackObstacle* obstacle);
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    float CurrentRelativePosition() const { return _currentRelativePosition; }
    engine::Color CurrentColor() const { return _currentColor; }

    // Tells its obstacle it was entered (true) or skipped (false).
    void SetPassed(bool isPassed);
    void SetRelativePosition(float position) { _expectedRelativePosition = position; }

    void OnEnable() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<TrackWaypoint>& t);

private:
    void ApplyColor();

    engine::Ref<game::TrackObstacle> _trackObstacle;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Gradient _waypointGradient;
    engine::Color _currentColor = engine::Color::Black();
    int _index = 0;
    float _currentRelativePosition = 1.0f;
    float _changeColorSpeed = 3.0f;
    float _expectedRelativePosition = 1.0f;
};

}  // namespace game
