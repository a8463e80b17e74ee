/*
 * Builds triangle meshes, either by reading the "v" and "f" lines of an OBJ file or by assembling
 * quads for the named primitives. Both ways fill one vertex list and an index list with three
 * entries per triangle. Reading stops at the first bad vertex or face, and the failure names the
 * file and the line.
 */
#include "engine/physics/MeshLoader.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

using physics::MeshShape;

// One OBJ face corner ("7", "7/2", "7//3", "-1"): its vertex, or -1 when it is not one.
long CornerIndex(const std::string& token, size_t vertexCount) {
    // Without a slash, find gives npos and substr keeps the whole token.
    const std::string number = token.substr(0, token.find('/'));
    long index = 0;
    try {
        // Throws when the text does not start with a number or the number does not fit a long.
        index = std::stol(number);
    } catch (const std::exception&) {
        return -1;
    }
    const long count = static_cast<long>(vertexCount);
    // OBJ counts from 1, and negative numbers count back from the latest vertex. With 8 vertices,
    // "7" gives 6 and "-1" gives 7, while "0" gives 8 and fails the range check below.
    const long zeroBased = index > 0 ? index - 1 : count + index;
    return zeroBased >= 0 && zeroBased < count ? zeroBased : -1;
}

bool ReadFace(std::istringstream& line, MeshShape& mesh) {
    std::vector<uint32_t> corners;
    std::string token;
    while (line >> token) {
        // Checked against the vertices read so far, so a face can only use vertices that stand
        // before it in the file.
        const long index = CornerIndex(token, mesh.vertices.size());
        if (index < 0) return false;
        corners.push_back(static_cast<uint32_t>(index));
    }
    if (corners.size() < 3) return false;
    // Makes a fan around the first corner: a face 0 1 2 3 becomes 0 1 2 and 0 2 3.
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        mesh.indices.insert(mesh.indices.end(), {corners[0], corners[i], corners[i + 1]});
    }
    return true;
}

// Two triangles over the quad centre +- u +- v, facing along cross(u, v).
void AddQuad(MeshShape& mesh, Vector3 centre, Vector3 u, Vector3 v) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), {centre - u - v, centre + u - v, centre + u + v, centre - u + v});
    // Both triangles run the same way round, which makes them face the same side. Offsetting by
    // first lets several quads share one mesh.
    mesh.indices.insert(mesh.indices.end(), {first, first + 2, first + 3, first, first + 1, first + 2});
}

MeshShape Cube() {
    MeshShape mesh;
    // Half-length axes. Each call below orders its last two so that their cross product points out
    // of the cube, as in z cross x = y for the top.
    const Vector3 x{0.5f, 0, 0}, y{0, 0.5f, 0}, z{0, 0, 0.5f};
    AddQuad(mesh, y, z, x);
    AddQuad(mesh, -y, x, z);
    AddQuad(mesh, x, y, z);
    AddQuad(mesh, -x, z, y);
    AddQuad(mesh, z, x, y);
    AddQuad(mesh, -z, y, x);
    return mesh;
}

}  // namespace

platform::Result<MeshShape> LoadObjMesh(const std::string& file) {
    const auto fail = [&](const std::string& why) { return platform::Result<MeshShape>::Failure(file + ": " + why); };
    std::ifstream in(file);
    if (!in) return fail("cannot be read");
    MeshShape mesh;
    std::string text;
    for (int lineNumber = 1; std::getline(in, text); ++lineNumber) {
        std::istringstream line(text);
        std::string kind;
        line >> kind;
        if (kind == "v") {
            Vector3 v;
            if (!(line >> v.x >> v.y >> v.z)) return fail("line " + std::to_string(lineNumber) + ": a bad vertex");
            mesh.vertices.push_back(v);
        } else if (kind == "f" && !ReadFace(line, mesh)) {
            return fail("line " + std::to_string(lineNumber) + ": a bad face");
        }
    }
    // Vertices alone give no surface to collide with.
    if (mesh.indices.empty()) return fail("has no faces");
    return mesh;
}

std::optional<MeshShape> PrimitiveMesh(std::string_view name) {
    MeshShape mesh;
    if (name == "Cube") return Cube();
    if (name == "Plane") {
        // The offsets are half lengths, so 5 gives 10 units a side.
        AddQuad(mesh, {}, {0, 0, 5}, {5, 0, 0});
        return mesh;
    }
    if (name == "Quad") {
        AddQuad(mesh, {}, {0, 0.5f, 0}, {0.5f, 0, 0});
        return mesh;
    }
    return std::nullopt;
}

}  // namespace engine
