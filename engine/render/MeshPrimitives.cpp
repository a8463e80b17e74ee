/*
 * Builds vertex and index lists for the built-in shapes. Small helpers append to a MeshData and
 * hand back vertex indices, so a shape lays out its vertices first and then joins them into
 * triangles that run clockwise seen from the front. Sphere and capsule share one routine, and the
 * cylinder's side uses the same row stitching before its caps are added. Vertices are repeated
 * where a normal or uv has to break, as at box edges, cap rims and the seam where u goes from 1
 * back to 0.
 */
#include "engine/render/MeshPrimitives.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

namespace {

uint32_t AddVertex(MeshData& mesh, Vector3 position, Vector3 normal, Vector2 uv) {
    mesh.vertices.push_back({position, normal, uv});
    return static_cast<uint32_t>(mesh.vertices.size() - 1);
}

void AddTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Corners as seen from the front: bottom-left, top-left, top-right, bottom-right (clockwise).
void AddQuad(MeshData& mesh, uint32_t bl, uint32_t tl, uint32_t tr, uint32_t br) {
    // Both halves share the diagonal from bottom-left to top-right and keep the clockwise order,
    // so they face the same way.
    AddTriangle(mesh, bl, tl, tr);
    AddTriangle(mesh, bl, tr, br);
}

// One box face: `right` and `up` as seen from outside, with Cross(up, right) == normal.
void AddBoxFace(MeshData& mesh, Vector3 normal, Vector3 up) {
    // For the back face, normal (0, 0, -1) and up (0, 1, 0) give right (1, 0, 0). The two must be
    // perpendicular unit vectors, or the face is no longer a unit square.
    const Vector3 right = Vector3::Cross(normal, up);
    const Vector3 centre = normal * 0.5f;
    const Vector3 r = right * 0.5f;
    const Vector3 u = up * 0.5f;
    const uint32_t bl = AddVertex(mesh, centre - r - u, normal, {0, 0});
    const uint32_t tl = AddVertex(mesh, centre - r + u, normal, {0, 1});
    const uint32_t tr = AddVertex(mesh, centre + r + u, normal, {1, 1});
    const uint32_t br = AddVertex(mesh, centre + r - u, normal, {1, 0});
    AddQuad(mesh, bl, tl, tr, br);
}

// The horizontal direction at a fraction t of a turn, running to +x when seen from -z.
Vector3 AroundY(float t) {
    const float phi = t * 2.0f * Mathf::PI;
    // A fraction of 0 points to -z and 0.25 to +x.
    return {std::sin(phi), 0.0f, -std::cos(phi)};
}

// Joins rows of SEGMENTS + 1 vertices, each row below the previous. Rows that collapse to a pole
// get one triangle a column instead of two.
void StitchRows(MeshData& mesh, uint32_t firstRow, int rowCount, bool topIsPole, bool bottomIsPole) {
    // One more vertex than columns: the last repeats the first one's place with u = 1, so the
    // texture does not run backwards across the final column.
    const uint32_t stride = MeshPrimitives::SEGMENTS + 1;
    for (int row = 0; row + 1 < rowCount; ++row) {
        const bool topPole = topIsPole && row == 0;
        const bool bottomPole = bottomIsPole && row + 2 == rowCount;
        for (uint32_t col = 0; col < MeshPrimitives::SEGMENTS; ++col) {
            const uint32_t tl = firstRow + row * stride + col;
            const uint32_t tr = tl + 1;
            const uint32_t bl = tl + stride;
            const uint32_t br = bl + 1;
            // At a pole the row's vertices coincide, so one of the two triangles would have no
            // area. A sphere ends up with 16 * 24 * 2 - 48 = 720 triangles.
            if (!topPole) AddTriangle(mesh, bl, tl, tr);
            if (!bottomPole) AddTriangle(mesh, bl, tr, br);
        }
    }
}

// A sphere of `radius` whose halves are pulled apart by 2 * halfBody along y: a capsule, or a
// sphere when halfBody is zero. The equator row is doubled for a capsule so the body gets its own quads.
MeshData Rounded(float radius, float halfBody) {
    struct Row { float theta; float offset; };
    std::vector<Row> rows;
    for (int ring = 0; ring <= MeshPrimitives::RINGS; ++ring) {
        const float theta = Mathf::PI * ring / MeshPrimitives::RINGS;
        const bool upper = ring * 2 <= MeshPrimitives::RINGS;
        rows.push_back({theta, upper ? halfBody : -halfBody});
        // With RINGS at 16, ring 8 is the equator: a capsule gets it at +halfBody and again at
        // -halfBody, making 18 rows to the sphere's 17. This relies on an even RINGS, as with an
        // odd one no ring lands on the equator.
        if (halfBody > 0.0f && ring * 2 == MeshPrimitives::RINGS) rows.push_back({theta, -halfBody});
    }
    const float halfHeight = radius + halfBody;
    MeshData mesh;
    for (const Row& row : rows) {
        for (int col = 0; col <= MeshPrimitives::SEGMENTS; ++col) {
            const float u = static_cast<float>(col) / MeshPrimitives::SEGMENTS;
            const Vector3 normal = AroundY(u) * std::sin(row.theta) + Vector3::Up() * std::cos(row.theta);
            const Vector3 position = normal * radius + Vector3::Up() * row.offset;
            // v follows height, not angle: on a capsule with halfHeight 1, y = 0.5 gives 1.5 / 2 =
            // 0.75.
            AddVertex(mesh, position, normal, {u, (position.y + halfHeight) / (2.0f * halfHeight)});
        }
    }
    StitchRows(mesh, 0, static_cast<int>(rows.size()), true, true);
    return mesh;
}

void AddCylinderCap(MeshData& mesh, float radius, float y, bool top) {
    const Vector3 normal = top ? Vector3::Up() : Vector3::Down();
    // A cap has its own vertices because the side's rim carries horizontal normals, which would
    // shade the flat end as if it were round.
    const uint32_t centre = AddVertex(mesh, {0, y, 0}, normal, {0.5f, 0.5f});
    const uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
    for (int col = 0; col < MeshPrimitives::SEGMENTS; ++col) {
        const Vector3 dir = AroundY(static_cast<float>(col) / MeshPrimitives::SEGMENTS);
        AddVertex(mesh, dir * radius + Vector3{0, y, 0}, normal, {0.5f + dir.x * 0.5f, 0.5f + dir.z * 0.5f});
    }
    for (uint32_t col = 0; col < MeshPrimitives::SEGMENTS; ++col) {
        const uint32_t a = first + col;
        // Wraps from the last rim vertex to the first. The cap's uv is a flat projection without a
        // seam, so no repeated vertex is needed.
        const uint32_t b = first + (col + 1) % MeshPrimitives::SEGMENTS;
        // The rim runs the same way round for both caps, so two corners are swapped to make one
        // face up and the other down.
        if (top) AddTriangle(mesh, centre, b, a);
        else AddTriangle(mesh, centre, a, b);
    }
}

}  // namespace

MeshData MeshPrimitives::Create(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Box: return Box();
        case PrimitiveType::Sphere: return Sphere();
        case PrimitiveType::Capsule: return Capsule();
        case PrimitiveType::Cylinder: return Cylinder();
        case PrimitiveType::Plane: return Plane();
        case PrimitiveType::Quad: return Quad();
    }
    // Reached only with a value outside the enum, which yields an empty mesh.
    return {};
}

MeshData MeshPrimitives::Box() {
    MeshData mesh;
    AddBoxFace(mesh, Vector3::Back(), Vector3::Up());
    AddBoxFace(mesh, Vector3::Forward(), Vector3::Up());
    AddBoxFace(mesh, Vector3::Left(), Vector3::Up());
    AddBoxFace(mesh, Vector3::Right(), Vector3::Up());
    // The top and bottom faces take a z axis as their up, since crossing the y axis with itself
    // would give zero.
    AddBoxFace(mesh, Vector3::Up(), Vector3::Forward());
    AddBoxFace(mesh, Vector3::Down(), Vector3::Back());
    return mesh;
}

MeshData MeshPrimitives::Sphere() { return Rounded(0.5f, 0.0f); }

MeshData MeshPrimitives::Capsule() { return Rounded(0.5f, 0.5f); }

MeshData MeshPrimitives::Cylinder() {
    constexpr float RADIUS = 0.5f;
    MeshData mesh;
    // The top row goes first because StitchRows expects each row below the one before; the other
    // order would turn the side inwards.
    for (const float y : {1.0f, -1.0f}) {
        for (int col = 0; col <= SEGMENTS; ++col) {
            const float u = static_cast<float>(col) / SEGMENTS;
            const Vector3 normal = AroundY(u);
            AddVertex(mesh, normal * RADIUS + Vector3{0, y, 0}, normal, {u, y > 0 ? 1.0f : 0.0f});
        }
    }
    StitchRows(mesh, 0, 2, false, false);
    AddCylinderCap(mesh, RADIUS, 1.0f, true);
    AddCylinderCap(mesh, RADIUS, -1.0f, false);
    return mesh;
}

MeshData MeshPrimitives::Plane() {
    constexpr float SIZE = 10.0f;
    constexpr uint32_t STRIDE = PLANE_CELLS + 1;
    MeshData mesh;
    for (int row = 0; row <= PLANE_CELLS; ++row) {
        for (int col = 0; col <= PLANE_CELLS; ++col) {
            const Vector2 uv{static_cast<float>(col) / PLANE_CELLS, static_cast<float>(row) / PLANE_CELLS};
            AddVertex(mesh, {(uv.x - 0.5f) * SIZE, 0.0f, (uv.y - 0.5f) * SIZE}, Vector3::Up(), uv);
        }
    }
    // Seen from above x runs right and z runs up, so row + 1 is the top edge of a cell.
    for (uint32_t row = 0; row < PLANE_CELLS; ++row) {
        for (uint32_t col = 0; col < PLANE_CELLS; ++col) {
            const uint32_t bl = row * STRIDE + col;
            // The first cell joins vertices 0, 11, 12 and 1, as a row holds 11 vertices.
            AddQuad(mesh, bl, bl + STRIDE, bl + STRIDE + 1, bl + 1);
        }
    }
    return mesh;
}

MeshData MeshPrimitives::Quad() {
    MeshData mesh;
    const uint32_t bl = AddVertex(mesh, {-0.5f, -0.5f, 0}, Vector3::Back(), {0, 0});
    const uint32_t tl = AddVertex(mesh, {-0.5f, 0.5f, 0}, Vector3::Back(), {0, 1});
    const uint32_t tr = AddVertex(mesh, {0.5f, 0.5f, 0}, Vector3::Back(), {1, 1});
    const uint32_t br = AddVertex(mesh, {0.5f, -0.5f, 0}, Vector3::Back(), {1, 0});
    AddQuad(mesh, bl, tl, tr, br);
    return mesh;
}

}  // namespace engine
