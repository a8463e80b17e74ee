/*
 * Runs the OBJ reader on text held in memory and on files from the test data folder, then repeats
 * the file cases through the registry. Good input is judged by its geometry, with winding compared
 * to normals, and bad input by the message it yields. Results are tested for success before they
 * are dereferenced.
 */
#include "engine/render/MeshRegistry.h"
#include "engine/render/ObjFile.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The std::string wrapper makes the + a string join; two literals cannot be added.
const std::string DATA = std::string(BW_TEST_DIR) + "/engine/render/data/";

// Each triangle's winding (clockwise front) must agree with its corners' normals.
void ExpectWindingMatchesNormals(const MeshData& mesh) {
    for (size_t t = 0; t < mesh.TriangleCount(); ++t) {
        const Vertex& a = mesh.vertices[mesh.indices[t * 3]];
        const Vertex& b = mesh.vertices[mesh.indices[t * 3 + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[t * 3 + 2]];
        // Mirroring one axis reverses the winding, so a loader that flips positions and normals
        // must also reverse the corner order. Doing one without the other turns this dot product
        // negative.
        const Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
        for (const Vertex* v : {&a, &b, &c}) EXPECT_GT(Vector3::Dot(face, v->normal), 0.0f) << "triangle " << t;
    }
}

}  // namespace

TEST(ObjFileTest, ReadsQuadFacesMirroredIntoOurHandedness) {
    const platform::Result<MeshData> result = ObjFile::Load(DATA + "cube.obj");
    ASSERT_TRUE(result) << result.Message();
    const MeshData& mesh = *result;
    // Six quads split into two triangles each. Their 24 vertices are four per face, since the
    // three faces meeting at a cube corner need different normals there.
    EXPECT_EQ(mesh.TriangleCount(), 12u);
    EXPECT_EQ(mesh.vertices.size(), 24u) << "corners sharing position, uv and normal are shared";
    ExpectWindingMatchesNormals(mesh);
    // The file's +x face (normal 1 0 0) lands on our -x side.
    bool mirrored = false;
    // Normal and position must both have moved to the -x side; a flipped normal left on +x does
    // not count.
    for (const Vertex& v : mesh.vertices) mirrored |= v.normal == Vector3{-1, 0, 0} && v.position.x < 0;
    EXPECT_TRUE(mirrored);
}

TEST(ObjFileTest, FacesWithoutNormalsGetTheirFaceNormalAndNegativeIndicesCountBack) {
    // With three positions defined, -3, -2 and -1 mean the first, second and third. The corners
    // name no normal, so the reader has to work one out.
    const platform::Result<MeshData> result = ObjFile::Parse("v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nf -3/1 -2/1 -1/1\n", "tri.obj");
    ASSERT_TRUE(result) << result.Message();
    ASSERT_EQ(result->vertices.size(), 3u);
    ExpectWindingMatchesNormals(*result);
    // The sign is left to the winding check above; here it matters that the normal lies along z.
    EXPECT_NEAR(std::abs(result->vertices[0].normal.z), 1.0f, 1e-6f);
}

TEST(ObjFileTest, RefusesMalformedTextNamingFileAndLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"v 0 0\n", "bad.obj:1: 'v' needs 3 numbers"},
        {"v 0 0 0\nv 1 x 0\n", "bad.obj:2: 'x' is not a number"},
        {"v 0 0 0\nv 1 0 0\nf 1 2\n", "bad.obj:3: a face needs at least 3 corners"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\n\nf 1 2 4\n", "bad.obj:5: position index 4 is out of range (3 defined)"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/1 2/1 3/1\n", "bad.obj:4: uv index 1 is out of range (0 defined)"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n", "bad.obj:4: position index 0 is out of range"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 a 3\n", "bad.obj:4: 'a' is not a position index"},
        {"# nothing\n", "bad.obj:1: no faces"},
    };
    for (const auto& c : cases) {
        const platform::Result<MeshData> result = ObjFile::Parse(c.text, "bad.obj");
        EXPECT_FALSE(result) << c.text;
        EXPECT_NE(result.Message().find(c.message), std::string::npos) << "got: " << result.Message();
    }
}

TEST(ObjFileTest, RegistryRefusesABrokenFileWithItsPathAndCachesGoodOnes) {
    MeshRegistry meshes;
    const platform::Result<MeshId> broken = meshes.Load(DATA + "broken.obj");
    EXPECT_FALSE(broken);
    // The whole message is compared, so the path must appear exactly as it was passed in.
    EXPECT_EQ(broken.Message(), DATA + "broken.obj:5: position index 7 is out of range (3 defined)");

    const platform::Result<MeshId> cube = meshes.Load(DATA + "cube.obj");
    ASSERT_TRUE(cube) << cube.Message();
    EXPECT_TRUE(cube->IsValid());
    // Asking again for the same path gives the same id, even though another load failed before it.
    EXPECT_EQ(meshes.Load(DATA + "cube.obj").Value(), *cube);

    const platform::Result<MeshId> missing = meshes.Load(DATA + "missing.obj");
    EXPECT_NE(missing.Message().find("missing.obj: cannot open file"), std::string::npos);
}
