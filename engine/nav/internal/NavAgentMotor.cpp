/*
 * Moves agents over a Detour navigation mesh, with each agent's corridor holding its position and
 * the polygons ahead of it. Place puts an agent on the mesh, Refresh repairs it after the mesh
 * version changes, Plan fills the corridor, and Advance steers towards the nearest corner. They
 * communicate through flags on the agent: pathPending asks for a Plan, and cornersDirty asks for
 * the cached corners to be found again. An agent must be placed before the other steps have any
 * effect on its position.
 */
#include "engine/nav/internal/NavAgentMotor.h"

#include "engine/math/Mathf.h"
#include "engine/nav/internal/NavTypeMesh.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::navinternal {
namespace {

constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();
// Slack in units for counting as arrived, so that a rounding residue left by the last step doesn't
// keep the agent moving.
constexpr float ARRIVE_EPSILON = 1e-3f;
// Shortcutting the corridor by raycast is worth doing now and then, not every frame.
constexpr float OPTIMIZE_INTERVAL = 0.25f;
// Closer than this to its first corner, an agent finds its corners again every step.
constexpr float CORNER_REACH = 0.1f;

Vector3 ToVector(const float* p) { return {p[0], p[1], p[2]}; }
void ToFloats(Vector3 v, float* p) {
    p[0] = v.x;
    p[1] = v.y;
    p[2] = v.z;
}
Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

// The scratch buffers are sized once for the longest path and reused for every agent, with three
// floats per point in _straight. Each planning or straight-path call overwrites the previous
// results.
NavAgentMotor::NavAgentMotor()
    : _path(MAX_PATH_POLYS),
      _straight(MAX_PATH_POLYS * 3),
      _straightFlags(MAX_PATH_POLYS),
      _straightRefs(MAX_PATH_POLYS) {}

// Leaves pathPending, pathStatus and the destination alone, so callers set those themselves. No
// corners is the right answer without a path, hence cornersDirty becomes false.
void NavAgentMotor::ClearPath(NavAgent& agent) const {
    agent.hasPath = false;
    agent.pathTruncated = false;
    agent.cornerCount = 0;
    agent.remaining = 0.0f;
    agent.remainingKnown = false;
    agent.cornersDirty = false;
    // Shrinks the corridor to the polygon underfoot while keeping the position. An agent marked
    // off the mesh is skipped, as its first polygon may no longer exist.
    if (agent.corridor && agent.onMesh) agent.corridor->reset(agent.corridor->getFirstPoly(), agent.corridor->getPos());
}

// When nothing lies within snapDistance it returns before touching the agent, so the caller
// decides what failure means.
bool NavAgentMotor::Place(NavAgent& agent, const NavTypeMesh& mesh, Vector3 point) const {
    float p[3];
    ToFloats(point, p);
    dtPolyRef ref = 0;
    float nearest[3];
    if (!mesh.Nearest(p, mesh.Settings().snapDistance, agent.filter, &ref, nearest)) return false;
    // The corridor is created at the first successful placement. An agent that was never placed
    // has none, which is why the other methods test for null.
    if (!agent.corridor) {
        agent.corridor = std::make_unique<dtPathCorridor>();
        agent.corridor->init(MAX_PATH_POLYS);
    }
    agent.corridor->reset(ref, nearest);
    agent.onMesh = true;
    agent.meshPos = ToVector(nearest);
    agent.meshVersion = mesh.Version();
    ClearPath(agent);
    // Must follow ClearPath: the old path is gone, but a remembered destination is planned again
    // from the new position.
    agent.pathPending = agent.hasDestination;
    return true;
}

// Costs one comparison while the mesh is unchanged. Otherwise the agent is placed again if its own
// polygon is gone, asks for a new plan if a polygon further along is gone, or just finds its
// corners again.
void NavAgentMotor::Refresh(NavAgent& agent, const NavTypeMesh& mesh) const {
    if (agent.meshVersion == mesh.Version()) return;
    agent.meshVersion = mesh.Version();
    if (!agent.onMesh || !agent.corridor) return;
    dtNavMeshQuery* query = mesh.Query();
    agent.cornersDirty = true;
    // The check includes the agent's filter, so a polygon that still exists but is no longer
    // allowed counts as lost too.
    if (!query->isValidPolyRef(agent.corridor->getFirstPoly(), &agent.filter)) {
        // The ground under the agent was rebuilt or carved away: stand on what is nearest now.
        if (!Place(agent, mesh, agent.meshPos)) {
            // Cleared before ClearPath so that the corridor isn't reset onto the lost polygon.
            // meshPos keeps the last known point.
            agent.onMesh = false;
            agent.velocity = Vector3::Zero();
            ClearPath(agent);
            agent.pathPending = false;
        }
        return;
    }
    if (!agent.hasPath) return;
    const dtPolyRef* path = agent.corridor->getPath();
    for (int i = 0; i < agent.corridor->getPathCount(); ++i) {
        if (!query->isValidPolyRef(path[i], &agent.filter)) {
            // hasPath stays set, so the old path remains in place until Plan replaces it.
            agent.pathPending = true;
            return;
        }
    }
}

// Plans from the corridor's position to the requested point, snapped afresh. The pending flag is
// dropped first, so a failed plan ends as Invalid and isn't pending any more.
void NavAgentMotor::Plan(NavAgent& agent, const NavTypeMesh& mesh) const {
    agent.pathPending = false;
    if (!agent.onMesh || !agent.corridor || !agent.hasDestination) {
        ClearPath(agent);
        agent.pathStatus = NavPathStatus::Invalid;
        return;
    }
    dtNavMeshQuery* query = mesh.Query();
    float start[3], wanted[3], end[3];
    dtVcopy(start, agent.corridor->getPos());
    const dtPolyRef startRef = agent.corridor->getFirstPoly();
    ToFloats(agent.requested, wanted);
    dtPolyRef endRef = 0;
    if (!mesh.Nearest(wanted, mesh.Settings().snapDistance, agent.filter, &endRef, end)) {
        ClearPath(agent);
        agent.pathStatus = NavPathStatus::Invalid;
        return;
    }
    agent.destination = ToVector(end);
    int count = 0;
    const dtStatus status =
        query->findPath(startRef, endRef, start, end, &agent.filter, _path.data(), &count, MAX_PATH_POLYS);
    if (dtStatusFailed(status) || count == 0) {
        ClearPath(agent);
        agent.pathStatus = NavPathStatus::Invalid;
        return;
    }
    // Detour also reports success when it only got near the end, so the last polygon tells the two
    // apart: a path A, B, C with the end on D is partial.
    const bool partial = _path[static_cast<std::size_t>(count - 1)] != endRef;
    if (partial) {
        float closest[3];
        if (dtStatusSucceed(
                query->closestPointOnPoly(_path[static_cast<std::size_t>(count - 1)], end, closest, nullptr))) {
            // Moves the corridor's target onto the last polygon reached. agent.destination still
            // holds the snapped point that was wanted.
            dtVcopy(end, closest);
        }
    }
    agent.corridor->setCorridor(end, _path.data(), count);
    agent.hasPath = true;
    // Only a search that ran out of room is worth continuing. A partial path without these flags
    // means the end can't be reached, and planning again would give the same result.
    agent.pathTruncated =
        partial && (dtStatusDetail(status, DT_BUFFER_TOO_SMALL) || dtStatusDetail(status, DT_OUT_OF_NODES));
    agent.pathStatus = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    agent.optimizeTimer = OPTIMIZE_INTERVAL;
    UpdateCorners(agent, mesh);
}

// Refills the cached corners and the distance figures that Advance, FollowCorners and
// RemainingDistance read.
void NavAgentMotor::UpdateCorners(NavAgent& agent, const NavTypeMesh& mesh) const {
    agent.cornersDirty = false;
    if (!agent.hasPath || !agent.corridor) {
        agent.cornerCount = 0;
        agent.remaining = 0.0f;
        agent.remainingKnown = false;
        return;
    }
    agent.cornerCount = agent.corridor->findCorners(agent.corners, agent.cornerFlags, agent.cornerPolys, MAX_CORNERS,
                                                    mesh.Query(), &agent.filter);
    const float* pos = agent.corridor->getPos();
    if (agent.cornerCount == 0) {
        // Every corner was pruned as too close: the agent stands on the end.
        agent.remaining = dtVdist(pos, agent.corridor->getTarget());
        agent.remainingKnown = true;
        return;
    }
    // Without the end flag, more corners follow beyond the cached ones, and remaining covers only
    // the part up to the last of them.
    agent.remainingKnown = (agent.cornerFlags[agent.cornerCount - 1] & DT_STRAIGHTPATH_END) != 0;
    agent.cornersFirstPoly = agent.corridor->getFirstPoly();
    agent.cornersPathCount = agent.corridor->getPathCount();
    float tail = 0.0f;
    // With the agent 2 units from the first corner and gaps of 3 and 4 between the next ones, the
    // tail is 7 and remaining is 9. The tail stays valid while the agent approaches the first
    // corner.
    for (int i = 1; i < agent.cornerCount; ++i) tail += dtVdist(&agent.corners[(i - 1) * 3], &agent.corners[i * 3]);
    agent.cornersTail = tail;
    agent.remaining = dtVdist(pos, &agent.corners[0]) + tail;
}

// After a step along the corridor: the corners are found again only when the corridor changed
// under the agent (it crossed into another polygon, or was re-planned or shortcut) or it is about
// to reach the first corner; otherwise only the distance to that corner changed.
void NavAgentMotor::FollowCorners(NavAgent& agent, const NavTypeMesh& mesh, float stepLength) const {
    const bool sameCorridor = !agent.cornersDirty && agent.cornerCount > 0 &&
                              agent.corridor->getFirstPoly() == agent.cornersFirstPoly &&
                              agent.corridor->getPathCount() == agent.cornersPathCount;
    const float* pos = agent.corridor->getPos();
    const float toCorner = sameCorridor ? dtVdist2D(pos, &agent.corners[0]) : 0.0f;
    // With a step of 0.07 the limit is 0.24 units. A corner that is kept is therefore more than
    // two such steps away, so the next step of that length can't overshoot it.
    if (!sameCorridor || toCorner <= 2.0f * stepLength + CORNER_REACH) {
        UpdateCorners(agent, mesh);
        return;
    }
    agent.remaining = dtVdist(pos, &agent.corners[0]) + agent.cornersTail;
}

// The order matters: corners first, then velocity, the move, the facing and finally path upkeep.
// Rejecting a dt of zero or less also protects the division by dt below.
void NavAgentMotor::Advance(NavAgent& agent, const NavTypeMesh& mesh, float dt) const {
    if (!agent.onMesh || !agent.corridor || dt <= 0.0f) return;
    if (agent.cornersDirty) UpdateCorners(agent, mesh);

    const Vector3 pos = agent.meshPos;
    Vector3 desired;
    bool halt = agent.stopped;
    float maxStep = INFINITE_DISTANCE;
    if (agent.hasPath && !agent.stopped) {
        float speedLimit = agent.params.speed;
        // Arrival and braking are judged only when the end is among the corners; otherwise the
        // agent would brake for a corner in mid-path.
        if (agent.remainingKnown) {
            const float toStop = agent.remaining - agent.params.stoppingDistance;
            if (toStop <= ARRIVE_EPSILON) {
                halt = true;
            } else {
                // Brake so that full deceleration ends exactly at the stopping point, and never
                // step past it.
                if (agent.params.autoBraking && agent.params.acceleration > 0.0f) {
                    // With acceleration 8 and 0.25 units left, the limit is sqrt(2 * 8 * 0.25) = 2
                    // units per second. At speed 3.5, braking starts about 0.77 units before the
                    // stop.
                    speedLimit = std::min(speedLimit, std::sqrt(2.0f * agent.params.acceleration * toStop));
                }
                maxStep = toStop;
            }
        }
        if (!halt && agent.cornerCount > 0) {
            const Vector3 toCorner = Flat(ToVector(&agent.corners[0]) - pos);
            const float dist = toCorner.Magnitude();
            if (dist > 1e-6f) desired = toCorner * (speedLimit / dist);
        }
    }

    // The stored velocity comes from real movement and has a vertical part on slopes, while
    // steering works on the ground plane only.
    Vector3 velocity = Flat(agent.velocity);
    if (halt) {
        velocity = Vector3::Zero();
    } else if (agent.params.acceleration <= 0.0f) {
        velocity = desired;
    } else {
        Vector3 change = desired - velocity;
        const float maxChange = agent.params.acceleration * dt;
        const float len = change.Magnitude();
        // Limits the change as a vector, so turning uses up acceleration as well: at 8 units per
        // second squared and dt 0.1, velocity shifts by at most 0.8.
        if (len > maxChange) change = change * (maxChange / len);
        velocity += change;
    }

    float stepLength = velocity.Magnitude() * dt;
    if (stepLength > 1e-7f) {
        // Shortens the step to end at the stopping point: a step of 0.08 with 0.04 left is scaled
        // by 0.5.
        const float scale = stepLength > maxStep ? maxStep / stepLength : 1.0f;
        stepLength *= scale;
        float target[3];
        ToFloats(pos + velocity * (dt * scale), target);
        agent.corridor->movePosition(target, mesh.Query(), &agent.filter);
        // The corridor keeps the move on the mesh and may end short of the target, so position and
        // velocity are read back from where it really ended.
        agent.meshPos = ToVector(agent.corridor->getPos());
        agent.velocity = (agent.meshPos - pos) / dt;
        FollowCorners(agent, mesh, stepLength);
    } else {
        agent.velocity = Vector3::Zero();
    }

    // Turn the facing towards where the agent is going.
    const Vector3 flatVelocity = Flat(agent.velocity);
    // An agent that barely moves keeps its facing, since the direction of a tiny velocity means
    // little.
    if (flatVelocity.SqrMagnitude() > 1e-6f) {
        const float targetYaw = std::atan2(flatVelocity.x, flatVelocity.z) * Mathf::RAD2DEG;
        const float delta = Mathf::DeltaAngle(agent.yaw, targetYaw);
        const float maxTurn = agent.params.angularSpeed * dt;
        // Turns the shorter way and wraps: from 350 towards 10 degrees with a maximum turn of 12,
        // yaw becomes 2.
        agent.yaw = Mathf::Repeat(agent.yaw + std::clamp(delta, -maxTurn, maxTurn), 360.0f);
    }

    if (agent.hasPath && agent.cornerCount > 0) {
        agent.optimizeTimer -= dt;
        if (agent.optimizeTimer <= 0.0f) {
            agent.optimizeTimer = OPTIMIZE_INTERVAL;
            // Aims at the second corner when there is one, so that a shortcut past the first can
            // be found.
            const int next = std::min(1, agent.cornerCount - 1);
            agent.corridor->optimizePathVisibility(
                &agent.corners[next * 3], mesh.Settings().radius * 30.0f + agent.params.speed, mesh.Query(), &agent.filter);
            agent.cornersDirty = true;
        }
    }
    // A path cut short by Detour's limits is continued once the agent nears its end.
    if (agent.pathTruncated && agent.remainingKnown && agent.remaining < std::max(1.0f, agent.params.speed)) {
        agent.pathPending = true;
    }
}

// Leaves velocity, facing and any path in place. The height of the offset is ignored because the
// mesh surface supplies it.
void NavAgentMotor::MoveBy(NavAgent& agent, const NavTypeMesh& mesh, Vector3 offset) const {
    if (!agent.onMesh || !agent.corridor) return;
    float target[3];
    ToFloats(agent.meshPos + Flat(offset), target);
    agent.corridor->movePosition(target, mesh.Query(), &agent.filter);
    agent.meshPos = ToVector(agent.corridor->getPos());
    agent.cornersDirty = true;
}

// Finds the corners of the whole corridor, not just the few cached ones. The points stay in
// _straight until the next call, so a caller needing only lengths passes null for out.
int NavAgentMotor::StraightPath(const NavTypeMesh& mesh, const float* start, const float* end, const dtPolyRef* path,
                                int count, std::vector<Vector3>* out) const {
    int n = 0;
    mesh.Query()->findStraightPath(start, end, path, count, _straight.data(), _straightFlags.data(),
                                   _straightRefs.data(), &n, MAX_PATH_POLYS);
    if (out) {
        out->clear();
        out->reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) out->push_back(ToVector(&_straight[static_cast<std::size_t>(i) * 3]));
    }
    return n;
}

// A pending plan wins over an old path still being followed. The cached distance serves only while
// the corners are current and include the end; otherwise the full path is measured, and fewer than
// two points give 0.
float NavAgentMotor::RemainingDistance(const NavAgent& agent, const NavTypeMesh& mesh) const {
    if (agent.pathPending) return INFINITE_DISTANCE;
    if (!agent.hasPath || !agent.corridor || !agent.onMesh) return 0.0f;
    if (!agent.cornersDirty && agent.remainingKnown) return agent.remaining;
    const int n = StraightPath(mesh, agent.corridor->getPos(), agent.corridor->getTarget(), agent.corridor->getPath(),
                               agent.corridor->getPathCount(), nullptr);
    float sum = 0.0f;
    for (int i = 1; i < n; ++i) {
        sum += dtVdist(&_straight[static_cast<std::size_t>(i - 1) * 3], &_straight[static_cast<std::size_t>(i) * 3]);
    }
    return sum;
}

// Unlike RemainingDistance, this still returns the old path while a new plan is pending.
std::vector<Vector3> NavAgentMotor::Corners(const NavAgent& agent, const NavTypeMesh& mesh) const {
    std::vector<Vector3> out;
    if (!agent.hasPath || !agent.corridor || !agent.onMesh) return out;
    StraightPath(mesh, agent.corridor->getPos(), agent.corridor->getTarget(), agent.corridor->getPath(),
                 agent.corridor->getPathCount(), &out);
    return out;
}

}  // namespace engine::navinternal
