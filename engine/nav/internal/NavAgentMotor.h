#pragma once

#include "engine/math/Vector3.h"
#include "engine/nav/internal/NavAgent.h"

#include <vector>

namespace engine::navinternal {

class NavTypeMesh;

// Moves agents along their corridors: placing them on the mesh, planning, steering with
// acceleration and braking, turning, and measuring what is left of the path. Owns the scratch
// buffers every agent shares; agents do not avoid each other.
class NavAgentMotor {
public:
    NavAgentMotor();

    // Puts the agent on the mesh point nearest `point` within the type's snap distance; drops the
    // path (re-planned when the agent has a destination). False leaves the agent as it was.
    bool Place(NavAgent& agent, const NavTypeMesh& mesh, Vector3 point) const;
    // After the mesh changed: re-places an agent whose polygon went away and re-plans a path that
    // crossed a rebuilt tile.
    void Refresh(NavAgent& agent, const NavTypeMesh& mesh) const;
    void Plan(NavAgent& agent, const NavTypeMesh& mesh) const;
    void Advance(NavAgent& agent, const NavTypeMesh& mesh, float dt) const;
    // A direct move along the surface, clamped at the mesh edge.
    void MoveBy(NavAgent& agent, const NavTypeMesh& mesh, Vector3 offset) const;

    float RemainingDistance(const NavAgent& agent, const NavTypeMesh& mesh) const;
    std::vector<Vector3> Corners(const NavAgent& agent, const NavTypeMesh& mesh) const;

    // Shared with the world's own path queries.
    int StraightPath(const NavTypeMesh& mesh, const float* start, const float* end, const dtPolyRef* path, int count,
                     std::vector<Vector3>* out) const;

private:
    void UpdateCorners(NavAgent& agent, const NavTypeMesh& mesh) const;
    void FollowCorners(NavAgent& agent, const NavTypeMesh& mesh, float stepLength) const;
    void ClearPath(NavAgent& agent) const;

    mutable std::vector<dtPolyRef> _path;
    mutable std::vector<float> _straight;
    mutable std::vector<unsigned char> _straightFlags;
    mutable std::vector<dtPolyRef> _straightRefs;
};

}  // namespace engine::navinternal
