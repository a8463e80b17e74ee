/*
 * Measures the built-in meshes against known figures and geometric rules. The table of shapes near
 * the end feeds the parameterised suite, so a new row gets the count, size and winding checks; the
 * closed-shape test keeps its own list of types. Corner and Key turn index triples into comparable
 * positions for the edge bookkeeping. The remaining tests check the registry's ids and which way
 * the flat shapes face.
 */
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRegistry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

using namespace engine;

namespace {

struct PrimitiveCase {
    PrimitiveType type;
    const char* name;
    size_t vertices;
    size_t indices;
    Vector3 extent;  // full size of the bounding box
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PrimitiveCase; failures then print the name instead of raw bytes.
void PrintTo(const PrimitiveCase& c, std::ostream* os) { *os << c.name; }

class MeshPrimitivesTest : public ::testing::TestWithParam<PrimitiveCase> {};

using PositionKey = std::tuple<long, long, long>;

PositionKey Key(Vector3 p) { return {std::lround(p.x * 1000), std::lround(p.y * 1000), std::lround(p.z * 1000)}; }

Vector3 Corner(const MeshData& mesh, size_t triangle, int corner) {
    return mesh.vertices[mesh.indices[triangle * 3 + corner]].position;
}

}  // namespace

TEST_P(MeshPrimitivesTest, HasExpectedCountsAndSize) {
    const PrimitiveCase& c = GetParam();
    const MeshData mesh = MeshPrimitives::Create(c.type);
    EXPECT_EQ(mesh.vertices.size(), c.vertices);
    EXPECT_EQ(mesh.indices.size(), c.indices);
    Vector3 lo = mesh.vertices[0].position;
    Vector3 hi = lo;
    for (const Vertex& v : mesh.vertices) {
        lo = Vector3::Min(lo, v.position);
        hi = Vector3::Max(hi, v.position);
    }
    EXPECT_NEAR(hi.x - lo.x, c.extent.x, 1e-4f);
    EXPECT_NEAR(hi.y - lo.y, c.extent.y, 1e-4f);
    EXPECT_NEAR(hi.z - lo.z, c.extent.z, 1e-4f);
    // hi + lo is twice the centre, so it vanishes when the bounds are symmetrical about the
    // origin.
    EXPECT_NEAR((hi + lo).Magnitude(), 0.0f, 1e-4f) << "centred on the origin";
}

// Every triangle winds clockwise seen from where its vertex normals point, normals are unit, uvs in range.
TEST_P(MeshPrimitivesTest, NormalsAgreeWithWinding) {
    const MeshData mesh = MeshPrimitives::Create(GetParam().type);
    for (const Vertex& v : mesh.vertices) {
        EXPECT_NEAR(v.normal.Magnitude(), 1.0f, 1e-4f);
        EXPECT_TRUE(v.uv.x >= 0 && v.uv.x <= 1 && v.uv.y >= 0 && v.uv.y <= 1);
    }
    for (size_t t = 0; t < mesh.TriangleCount(); ++t) {
        // Stops at a bad index, because Corner reads the vertex without a bounds check.
        for (int k = 0; k < 3; ++k) ASSERT_LT(mesh.indices[t * 3 + k], mesh.vertices.size());
        const Vector3 a = Corner(mesh, t, 0);
        const Vector3 face = Vector3::Cross(Corner(mesh, t, 1) - a, Corner(mesh, t, 2) - a);
        // The length is twice the triangle's area; near zero the face has no usable direction for
        // the sign test below.
        ASSERT_GT(face.Magnitude(), 1e-7f) << "degenerate triangle " << t;
        for (int k = 0; k < 3; ++k) {
            EXPECT_GT(Vector3::Dot(face, mesh.vertices[mesh.indices[t * 3 + k]].normal), 0.0f) << "triangle " << t;
        }
    }
}

// A closed shape has every edge shared by exactly two triangles running it opposite ways, facing outwards.
TEST(MeshPrimitivesClosedTest, ClosedShapesAreWatertightAndFaceOut) {
    // Plane and Quad are left out: they are open, so their border edges belong to a single
    // triangle.
    for (const PrimitiveType type :
         {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder}) {
        SCOPED_TRACE(static_cast<int>(type));
        const MeshData mesh = MeshPrimitives::Create(type);
        std::map<std::pair<PositionKey, PositionKey>, int> edges;
        for (size_t t = 0; t < mesh.TriangleCount(); ++t) {
            const Vector3 a = Corner(mesh, t, 0);
            const Vector3 b = Corner(mesh, t, 1);
            const Vector3 c = Corner(mesh, t, 2);
            // These shapes are convex around the origin, so a triangle's centroid, taken as a
            // vector, points outwards.
            EXPECT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), (a + b + c) / 3.0f), 0.0f) << "triangle " << t;
            // Counts directed edges; (k + 1) % 3 closes the loop as 0-1, 1-2, 2-0.
            for (int k = 0; k < 3; ++k) ++edges[{Key(Corner(mesh, t, k)), Key(Corner(mesh, t, (k + 1) % 3))}];
        }
        for (const auto& [edge, count] : edges) {
            // A count of 2 would mean two triangles run the edge the same way, so one of them is
            // flipped.
            EXPECT_EQ(count, 1);
            const auto reverse = edges.find({edge.second, edge.first});
            EXPECT_TRUE(reverse != edges.end() && reverse->second == 1);
        }
    }
}

// Index counts are triangles times three. The plane's row fits a grid of 10 by 10 squares: 11 * 11
// = 121 vertices and 10 * 10 * 2 * 3 = 600 indices. The lambda's names become part of the test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    All, MeshPrimitivesTest,
    ::testing::Values(PrimitiveCase{PrimitiveType::Box, "Box", 24, 36, {1, 1, 1}},
                      PrimitiveCase{PrimitiveType::Sphere, "Sphere", 17 * 25, 24 * 30 * 3, {1, 1, 1}},
                      PrimitiveCase{PrimitiveType::Capsule, "Capsule", 18 * 25, 24 * 32 * 3, {1, 2, 1}},
                      PrimitiveCase{PrimitiveType::Cylinder, "Cylinder", 100, 96 * 3, {1, 2, 1}},
                      PrimitiveCase{PrimitiveType::Plane, "Plane", 121, 600, {10, 0, 10}},
                      PrimitiveCase{PrimitiveType::Quad, "Quad", 4, 6, {1, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeshRegistryTest, PrimitivesAreMadeOnceAndIdsStartAtOne) {
    MeshRegistry meshes;
    EXPECT_EQ(meshes.Find(MeshId{}), nullptr);
    const MeshId box = meshes.Primitive(PrimitiveType::Box);
    EXPECT_TRUE(box.IsValid());
    EXPECT_EQ(meshes.Primitive(PrimitiveType::Box), box);
    EXPECT_NE(meshes.Primitive(PrimitiveType::Sphere), box);
    // Three requests, two of them for the box, leave two meshes; the failed lookup added none.
    EXPECT_EQ(meshes.Count(), 2u);
    EXPECT_EQ(meshes.Name(box), "Box");
    EXPECT_EQ(meshes.Find(box)->indices.size(), 36u);
}

TEST(MeshPrimitivesFacingTest, QuadFacesTheCameraAndPlaneFacesUp) {
    EXPECT_EQ(MeshPrimitives::Quad().vertices[0].normal, Vector3::Back());
    EXPECT_EQ(MeshPrimitives::Plane().vertices[0].normal, Vector3::Up());
}
