/*
 * Passes a marker's result on to its obstacle and eases the marker's colour. SetRelativePosition
 * only stores a goal; Update moves the current position towards it, and ApplyColor looks up the
 * gradient there. Both positions start at 1, so no colour is written until the goal changes.
 */
#include "game/minigame/TrackWaypoint.h"

#include "engine/content/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFrame.h"
#include "engine/runtime/Runtime.h"
#include "game/minigame/TrackObstacle.h"

namespace game {

game::TrackObstacle* TrackWaypoint::TrackObstacle() const { return _trackObstacle.Get(); }

void TrackWaypoint::SetTrackObstacle(game::TrackObstacle* obstacle) { _trackObstacle = engine::Ref<game::TrackObstacle>(obstacle); }

// The marker hands itself over with the result; without an obstacle the result is dropped.
void TrackWaypoint::SetPassed(bool isPassed) {
    if (game::TrackObstacle* obstacle = _trackObstacle.Get()) obstacle->OnWaypointPassed(isPassed, *this);
}

void TrackWaypoint::OnEnable() {
    if (_currentRelativePosition == _expectedRelativePosition) return;
    // Jumps straight to the goal, so a marker that is switched on does not fade from an outdated
    // colour.
    _currentRelativePosition = _expectedRelativePosition;
    ApplyColor();
}

void TrackWaypoint::Update() {
    if (_currentRelativePosition == _expectedRelativePosition) return;
    const float step = _changeColorSpeed * engine::Runtime::Get().GetTime().DeltaTime();
    // Moves at a fixed rate and stops on the goal, which ends the updates: at the default 3, going
    // from 1 to 0 takes a third of a second.
    _currentRelativePosition = engine::Mathf::MoveTowards(_currentRelativePosition, _expectedRelativePosition, step);
    ApplyColor();
}

void TrackWaypoint::ApplyColor() {
    _currentColor = _waypointGradient.Evaluate(_currentRelativePosition);
    // The renderer's own override, so markers sharing a material keep their own colours.
    if (engine::MeshRenderer* renderer = _meshRenderer.Get()) renderer->SetColor(engine::RenderMaterial::BASE_COLOR, _currentColor);
}

void TrackWaypoint::Describe(engine::TypeBuilder<TrackWaypoint>& t) {
    t.Field("_trackObstacle", &TrackWaypoint::_trackObstacle)
        .Field("_meshRenderer", &TrackWaypoint::_meshRenderer)
        .Field("_waypointGradient", &TrackWaypoint::_waypointGradient)
        .Field("_index", &TrackWaypoint::_index).Min(0)
        .Field("_changeColorSpeed", &TrackWaypoint::_changeColorSpeed).Min(0);
}

}  // namespace game
