/*
 * Answers overlap, containment, ray and push-out questions for spheres, capsules and oriented
 * boxes in world space. Round shapes reduce to the distance from a point or segment compared with
 * a radius, kept squared until a length is needed. A box is met by turning the point, segment or
 * ray into its frame, where its faces are axis-aligned. Overlap, Contains and Raycast choose the
 * routine by shape kind, and PushOutOfBox shares its segment-to-box solver with the overlap test.
 * Meshes get bounds here, but no overlap, containment or ray hit. Nothing is kept between calls.
 */
#include "engine/physics/internal/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine::physics::internal {
namespace {

// Its meaning depends on the use: compared with a squared length it stands for 0.001 units, while
// PushOutOfBox squares it to compare with a squared distance, which stands for 0.000001 units.
constexpr float PARALLEL_EPSILON = 1e-6f;

// Dot products undo the box's rotation only while its axes are perpendicular and of unit length.
Vector3 ToBoxLocal(const WorldShape& box, Vector3 p) {
    const Vector3 d = p - box.center;
    return {Vector3::Dot(d, box.axes[0]), Vector3::Dot(d, box.axes[1]), Vector3::Dot(d, box.axes[2])};
}

// A direction has no place, so the centre is not subtracted. Its length is kept, so ray distances
// found in the box's frame hold in the world too.
Vector3 ToBoxLocalDirection(const WorldShape& box, Vector3 d) {
    return {Vector3::Dot(d, box.axes[0]), Vector3::Dot(d, box.axes[1]), Vector3::Dot(d, box.axes[2])};
}

struct SegmentBoxClosest {
    float sq = 0.0f;  // squared distance
    float t = 0.0f;   // where on the segment it is reached
};

// The squared distance from the segment p + t d (t in [0, 1]) to the box [-h, h], in the box's
// frame. Along the segment the distance is piecewise quadratic, the pieces split where the point
// crosses a face plane: minimise each piece exactly.
SegmentBoxClosest ClosestSegmentBoxLocal(Vector3 p, Vector3 d, Vector3 h) {
    // Room for both ends of the segment and two face planes on each of three axes: 2 + 6.
    float breaks[8];
    int count = 0;
    breaks[count++] = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float di = Component(d, i);
        // A segment parallel to these two faces never crosses them, and the division below would
        // blow up.
        if (std::fabs(di) < 1e-12f) continue;
        const float pi = Component(p, i);
        const float hi = Component(h, i);
        for (const float plane : {-hi, hi}) {
            const float t = (plane - pi) / di;
            if (t > 0.0f && t < 1.0f) breaks[count++] = t;
        }
    }
    breaks[count++] = 1.0f;
    // At most eight values: an insertion sort.
    for (int i = 1; i < count; ++i) {
        const float v = breaks[i];
        int j = i;
        for (; j > 0 && breaks[j - 1] > v; --j) breaks[j] = breaks[j - 1];
        breaks[j] = v;
    }

    SegmentBoxClosest best{std::numeric_limits<float>::max(), 0.0f};
    for (int k = 0; k + 1 < count; ++k) {
        const float t0 = breaks[k];
        const float t1 = breaks[k + 1];
        if (t1 < t0) continue;
        // No face plane is crossed inside a piece, so its midpoint tells for the whole piece which
        // faces the point lies beyond.
        const float mid = 0.5f * (t0 + t1);
        float a = 0.0f, b = 0.0f, c = 0.0f;
        for (int i = 0; i < 3; ++i) {
            const float pi = Component(p, i);
            const float di = Component(d, i);
            const float hi = Component(h, i);
            const float v = pi + mid * di;
            // Offset from the violated face at t = 0. This axis then adds (e + t di)^2, whose
            // terms are summed into a, b and c; an axis on which the point lies between the faces
            // adds nothing.
            float e;
            if (v > hi) {
                e = pi - hi;
            } else if (v < -hi) {
                e = pi + hi;
            } else {
                continue;
            }
            a += di * di;
            b += 2.0f * di * e;
            c += e * e;
        }
        // The parabola's lowest point, held inside the piece; with a = 0 the distance is constant
        // and t0 serves. For p = (-3, 2, 0), d = (6, 0, 0) and h = (1, 1, 1) the first piece ends
        // at 1/3 and has a = 36, b = -24, c = 5, so t = 1/3 and sq = 4 - 8 + 5 = 1.
        const float t = a > 0.0f ? std::clamp(-b / (2.0f * a), t0, t1) : t0;
        const float sq = (a * t + b) * t + c;
        if (sq < best.sq) best = {sq, t};
        // Nothing can be nearer than zero, so the remaining pieces are skipped.
        if (best.sq <= 0.0f) return {0.0f, t};
    }
    // Rounding can leave the polynomial slightly below zero, which would break a later square
    // root.
    best.sq = std::max(best.sq, 0.0f);
    return best;
}

float SqDistSegmentBoxLocal(Vector3 p, Vector3 d, Vector3 h) { return ClosestSegmentBoxLocal(p, d, h).sq; }

Vector3 ClampToBox(Vector3 p, Vector3 h) {
    return {std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y), std::clamp(p.z, -h.z, h.z)};
}

// A segment whose core runs inside the box leaves by the face that needs the shortest shift of the
// whole segment, rounded by radius.
Vector3 ShortestExitLocal(Vector3 p, Vector3 q, Vector3 h, float radius) {
    float best = std::numeric_limits<float>::max();
    Vector3 push;
    for (int i = 0; i < 3; ++i) {
        const float hi = Component(h, i);
        // Shifts that bring the whole segment, with its radius, past the upper or the lower face.
        // With hi = 1, radius = 0.5 and ends at 0.2 and 0.6, up is 1.3 and down is 2.1; moving by
        // 1.3 puts the lower end at 1.5, just clear of the face.
        const float up = hi + radius - std::min(Component(p, i), Component(q, i));
        const float down = hi + radius + std::max(Component(p, i), Component(q, i));
        for (const float shift : {up, -down}) {
            // On a tie the earlier candidate stays, so a point at the centre of a cube leaves
            // along positive x.
            if (std::fabs(shift) >= best) continue;
            best = std::fabs(shift);
            push = Vector3::Zero();
            (i == 0 ? push.x : (i == 1 ? push.y : push.z)) = shift;
        }
    }
    return push;
}

std::optional<RayResult> RaycastSphere(Vector3 center, float radius, Vector3 o, Vector3 d, float maxDistance) {
    const Vector3 m = o - center;
    const float c = Vector3::Dot(m, m) - radius * radius;
    if (c < 0.0f) return std::nullopt;  // starts inside
    const float b = Vector3::Dot(m, d);
    if (b > 0.0f) return std::nullopt;  // outside and pointing away
    // The quadratic has no leading factor because d must have unit length. From (-3, 0, 0) along
    // +x to a unit sphere at the origin, b = -3, c = 8 and disc = 1, so the hit is at 3 - 1 = 2.
    const float disc = b * b - c;
    if (disc < 0.0f) return std::nullopt;
    const float t = std::max(-b - std::sqrt(disc), 0.0f);
    if (t > maxDistance) return std::nullopt;
    const Vector3 n = (o + d * t - center).Normalized();
    return RayResult{t, n};
}

std::optional<RayResult> RaycastCapsule(const WorldShape& s, Vector3 o, Vector3 d, float maxDistance) {
    // Tested for the whole capsule: each cap below rejects only origins inside its own sphere, so
    // a start in the middle would otherwise pass.
    if (Contains(s, o)) return std::nullopt;
    const Vector3 p0 = s.SegmentStart();
    const Vector3 p1 = s.SegmentEnd();
    float bestT = std::numeric_limits<float>::max();

    // The side of the cylinder, where the hit projects inside the segment.
    const Vector3 axis = s.axes[0];
    const float length = 2.0f * s.halfLength;
    if (length > 0.0f) {
        const Vector3 m = o - p0;
        const float md = Vector3::Dot(m, axis);
        const float nd = Vector3::Dot(d, axis);
        // Taking out the parts along the axis leaves a flat problem, a ray against a circle of the
        // capsule's radius.
        const Vector3 mp = m - axis * md;
        const Vector3 dp = d - axis * nd;
        const float a = Vector3::Dot(dp, dp);
        // A ray parallel to the axis cannot enter through the side, so only the caps can be hit.
        if (a > 1e-12f) {
            const float b = 2.0f * Vector3::Dot(mp, dp);
            const float c = Vector3::Dot(mp, mp) - s.radius * s.radius;
            const float disc = b * b - 4.0f * a * c;
            if (disc >= 0.0f) {
                const float t = std::max((-b - std::sqrt(disc)) / (2.0f * a), 0.0f);
                const float along = md + t * nd;
                // A hit beyond either end lies on the endless cylinder but not on the capsule; the
                // caps decide there.
                if (along >= 0.0f && along <= length) bestT = t;
            }
        }
    }
    // Both full spheres are tested. Their inner halves do no harm, because a ray from outside
    // meets the capsule's surface first and the smallest distance wins.
    for (const Vector3 cap : {p0, p1}) {
        if (auto hit = RaycastSphere(cap, s.radius, o, d, maxDistance)) bestT = std::min(bestT, hit->distance);
    }
    // The side hit has not been compared with maxDistance until here; the caps have.
    if (bestT > maxDistance) return std::nullopt;

    const Vector3 hitPoint = o + d * bestT;
    // The normal points away from the nearest point of the core segment, which gives the right
    // direction on both the side and the caps.
    const float along = std::clamp(Vector3::Dot(hitPoint - p0, axis), 0.0f, length);
    const Vector3 n = (hitPoint - (p0 + axis * along)).Normalized();
    return RayResult{bestT, n};
}

// Narrows the interval [tMin, tMax] in which the ray is between both faces of each axis in turn;
// the ray misses once the interval is empty. The last axis to raise tMin is the face it enters by.
std::optional<RayResult> RaycastBox(const WorldShape& box, Vector3 origin, Vector3 direction, float maxDistance) {
    const Vector3 o = ToBoxLocal(box, origin);
    const Vector3 d = ToBoxLocalDirection(box, direction);
    float tMin = 0.0f;
    float tMax = maxDistance;
    int hitAxis = -1;
    float hitSign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float oi = Component(o, i);
        const float di = Component(d, i);
        const float hi = Component(box.halfExtents, i);
        if (std::fabs(di) < 1e-12f) {
            // Parallel to this pair of faces, the ray stays between them or never gets there.
            if (oi < -hi || oi > hi) return std::nullopt;
            continue;
        }
        float t1 = (-hi - oi) / di;
        float t2 = (hi - oi) / di;
        // Entering through the face at -hi gives a normal against the axis; a swap means the ray
        // comes from the other side. From x = -3 along +x with hi = 1, t1 = 2 and t2 = 4, so the
        // hit is at 2 with the normal along -x.
        float sign = -1.0f;
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        // Strictly greater, so an origin on a face and pointing inward leaves hitAxis at -1 and
        // counts as starting inside.
        if (t1 > tMin) {
            tMin = t1;
            hitAxis = i;
            hitSign = sign;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return std::nullopt;
    }
    if (hitAxis < 0) return std::nullopt;  // starts inside
    return RayResult{tMin, box.axes[hitAxis] * hitSign};
}

}  // namespace

WorldShape MakeSphere(Vector3 center, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

// halfLength measures the core segment without the round ends, so the full length is 2 *
// (halfLength + radius). The axis must have unit length, since the ray test projects onto it.
WorldShape MakeCapsule(Vector3 center, Vector3 unitAxis, float halfLength, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Capsule;
    s.center = center;
    s.axes[0] = unitAxis;
    s.halfLength = halfLength;
    s.radius = radius;
    return s;
}

// The rotation must be normalised: the box routines rely on unit axes.
WorldShape MakeBox(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
    WorldShape s;
    s.kind = ShapeKind::Box;
    s.center = center;
    s.axes[0] = rotation * Vector3::Right();
    s.axes[1] = rotation * Vector3::Up();
    s.axes[2] = rotation * Vector3::Forward();
    s.halfExtents = halfExtents;
    return s;
}

Aabb Bounds(const WorldShape& s) {
    Vector3 extent;
    switch (s.kind) {
        case ShapeKind::Sphere:
            extent = {s.radius, s.radius, s.radius};
            break;
        case ShapeKind::Capsule: {
            const Vector3 a = s.axes[0];
            // The segment reaches |a| * halfLength along each world axis and the radius adds to
            // that. Tilted by 45 degrees in the xy plane, with halfLength 1 and radius 0.5, x
            // reaches 0.707 + 0.5 = 1.207.
            extent = Vector3{std::fabs(a.x), std::fabs(a.y), std::fabs(a.z)} * s.halfLength +
                     Vector3{s.radius, s.radius, s.radius};
            break;
        }
        case ShapeKind::Box:
        // A mesh is bounded by the oriented box that its axes and half-extents describe.
        case ShapeKind::Mesh:
            for (int i = 0; i < 3; ++i) {
                const Vector3 a = s.axes[i] * Component(s.halfExtents, i);
                // The farthest corner in a world direction takes each half-axis with its better
                // sign, hence the absolute values. A unit half-extent cube turned 45 degrees about
                // y reaches 1.414 along x.
                extent += Vector3{std::fabs(a.x), std::fabs(a.y), std::fabs(a.z)};
            }
            break;
    }
    return {s.center - extent, s.center + extent};
}

float SqDistPointSegment(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float len2 = Vector3::Dot(ab, ab);
    // A segment of zero length is treated as the point a, which also avoids dividing by zero.
    const float t = len2 > 0.0f ? std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).SqrMagnitude();
}

// Finds the closest points p1 + d1 s and p2 + d2 t. It solves for both lines first, then pulls s
// and t back into [0, 1]; segments shorter than about 0.001 are treated as points.
float SqDistSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = Vector3::Dot(d1, d1);
    const float e = Vector3::Dot(d2, d2);
    const float f = Vector3::Dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= PARALLEL_EPSILON && e <= PARALLEL_EPSILON) return r.SqrMagnitude();
    if (a <= PARALLEL_EPSILON) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= PARALLEL_EPSILON) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denom = a * e - b * b;
            // For parallel segments any s is as good a start, so 0 is taken and t is derived from
            // it.
            s = denom > 0.0f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // With t held at an end, the old s is no longer the nearest point, so it is solved
            // again for that end. For (0,0,0)-(2,0,0) and (1,1,0)-(1,3,0), s = 0.5 gives t = -0.5;
            // t becomes 0, s stays 0.5 and the squared distance is 1.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).SqrMagnitude();
}

float SqDistPointBox(Vector3 p, const WorldShape& box) {
    const Vector3 local = ToBoxLocal(box, p);
    float sq = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float v = Component(local, i);
        const float h = Component(box.halfExtents, i);
        // Only the excess beyond a face counts, so a point inside the box has distance 0.
        if (v > h) sq += (v - h) * (v - h);
        if (v < -h) sq += (v + h) * (v + h);
    }
    return sq;
}

float SqDistSegmentBox(Vector3 p, Vector3 q, const WorldShape& box) {
    const Vector3 lp = ToBoxLocal(box, p);
    const Vector3 lq = ToBoxLocal(box, q);
    return SqDistSegmentBoxLocal(lp, lq - lp, box.halfExtents);
}

// Returns the world-space shift that brings a sphere or capsule just to the box's surface. The
// mover is read only through its segment and radius, so it must not be a box or mesh.
std::optional<Vector3> PushOutOfBox(const WorldShape& mover, const WorldShape& box) {
    const Vector3 p = ToBoxLocal(box, mover.SegmentStart());
    const Vector3 q = ToBoxLocal(box, mover.SegmentEnd());
    const SegmentBoxClosest closest = ClosestSegmentBoxLocal(p, q - p, box.halfExtents);
    const float r = mover.radius;
    // Mere touching needs no push, though Overlap counts it as an overlap.
    if (closest.sq >= r * r) return std::nullopt;
    Vector3 local;
    // With the core segment on or inside the box there is no usable direction to divide by, so the
    // shortest way out through a face is taken instead.
    if (closest.sq > PARALLEL_EPSILON * PARALLEL_EPSILON) {
        const Vector3 onSegment = p + (q - p) * closest.t;
        const Vector3 away = onSegment - ClampToBox(onSegment, box.halfExtents);
        const float distance = std::sqrt(closest.sq);
        // Scales the gap vector to the missing depth: with r = 0.5 and a distance of 0.3, the push
        // is 0.2 long.
        local = away * ((r - distance) / distance);
    } else {
        local = ShortestExitLocal(p, q, box.halfExtents, r);
    }
    // Rotated back without adding the centre, because this is a shift and not a point.
    return box.axes[0] * local.x + box.axes[1] * local.y + box.axes[2] * local.z;
}

// The separating-axis test of two oriented boxes: 3 + 3 face axes and 9 edge-pair axes.
bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // The axes of b seen in a's frame, so the tests below need no further world-space
            // products.
            r[i][j] = Vector3::Dot(a.axes[i], b.axes[j]);
            // The epsilon keeps near-parallel edge pairs from producing a bogus separating axis.
            absR[i][j] = std::fabs(r[i][j]) + PARALLEL_EPSILON;
        }
    }
    const Vector3 tw = b.center - a.center;
    const float t[3] = {Vector3::Dot(tw, a.axes[0]), Vector3::Dot(tw, a.axes[1]), Vector3::Dot(tw, a.axes[2])};
    const float ea[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
    const float eb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};

    for (int i = 0; i < 3; ++i) {
        const float ra = ea[i];
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        // Strictly greater, here and in the tests below, so boxes that just touch overlap.
        if (std::fabs(t[i]) > ra + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        const float rb = eb[j];
        if (std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + rb) return false;
    }
    // The axis is the cross product of edge i of a and edge j of b. It is perpendicular to both
    // edges, so only the other two half-extents of each box add to its reach.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

bool Overlap(const WorldShape& first, const WorldShape& second) {
    // Sorting the pair by kind leaves one case for each combination. This relies on ShapeKind
    // being declared in the order sphere, capsule, box, mesh.
    const bool ordered = first.kind <= second.kind;
    const WorldShape& a = ordered ? first : second;
    const WorldShape& b = ordered ? second : first;
    const float rr = a.radius + b.radius;
    switch (a.kind) {
        case ShapeKind::Sphere:
            switch (b.kind) {
                case ShapeKind::Sphere: return (a.center - b.center).SqrMagnitude() <= rr * rr;
                case ShapeKind::Capsule: return SqDistPointSegment(a.center, b.SegmentStart(), b.SegmentEnd()) <= rr * rr;
                case ShapeKind::Box: return SqDistPointBox(a.center, b) <= a.radius * a.radius;
                case ShapeKind::Mesh: return false;
            }
            break;
        case ShapeKind::Capsule:
            switch (b.kind) {
                case ShapeKind::Capsule:
                    return SqDistSegmentSegment(a.SegmentStart(), a.SegmentEnd(), b.SegmentStart(), b.SegmentEnd()) <=
                           rr * rr;
                case ShapeKind::Box:
                    return SqDistSegmentBox(a.SegmentStart(), a.SegmentEnd(), b) <= a.radius * a.radius;
                default: return false;
            }
        case ShapeKind::Box:
            // The kind check also turns away a box against a mesh.
            return b.kind == ShapeKind::Box && BoxesOverlap(a, b);
        case ShapeKind::Mesh:
            return false;
    }
    return false;
}

// Strict comparisons put a point on the surface outside, so a ray may start on a capsule's surface
// and still hit it.
bool Contains(const WorldShape& s, Vector3 p) {
    switch (s.kind) {
        case ShapeKind::Sphere: return (p - s.center).SqrMagnitude() < s.radius * s.radius;
        case ShapeKind::Capsule: return SqDistPointSegment(p, s.SegmentStart(), s.SegmentEnd()) < s.radius * s.radius;
        case ShapeKind::Box: {
            const Vector3 l = ToBoxLocal(s, p);
            return std::fabs(l.x) < s.halfExtents.x && std::fabs(l.y) < s.halfExtents.y &&
                   std::fabs(l.z) < s.halfExtents.z;
        }
        case ShapeKind::Mesh: return false;
    }
    return false;
}

// The direction must have unit length: the sphere test, which also serves the capsule's caps,
// depends on it, and the returned distance is then in world units.
std::optional<RayResult> Raycast(const WorldShape& s, Vector3 origin, Vector3 unitDirection, float maxDistance) {
    switch (s.kind) {
        case ShapeKind::Sphere: return RaycastSphere(s.center, s.radius, origin, unitDirection, maxDistance);
        case ShapeKind::Capsule: return RaycastCapsule(s, origin, unitDirection, maxDistance);
        case ShapeKind::Box: return RaycastBox(s, origin, unitDirection, maxDistance);
        case ShapeKind::Mesh: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace engine::physics::internal
