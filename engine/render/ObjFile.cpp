/*
 * Reads OBJ text into an indexed mesh. Run walks the lines, and Statement sends each to a handler
 * that fills the position, uv and normal lists or turns a face into triangles. Faces look up those
 * lists as they stand, so data must come before the faces that use it. File x is mirrored on the
 * way in to reach the engine's left-handed space, and the winding is reversed to match. The first
 * error is stored with its line and ends the walk.
 */
#include "engine/render/ObjFile.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>
#include <vector>

namespace engine {

namespace {

// Splits on spaces and tabs.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t start = 0;
    while (start < line.size()) {
        // The carriage return counts as a blank too, so files with Windows line ends parse the
        // same.
        const size_t begin = line.find_first_not_of(" \t\r", start);
        if (begin == std::string_view::npos) break;
        // Without a further blank the search gives npos, which the minimum turns into the end of
        // the line.
        const size_t end = std::min(line.find_first_of(" \t\r", begin), line.size());
        words.push_back(line.substr(begin, end - begin));
        start = end;
    }
    return words;
}

bool ParseFloat(std::string_view word, float& out) {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    // The whole word must be used up, so "1.5x" is refused instead of being read as 1.5.
    return ec == std::errc{} && end == word.data() + word.size();
}

std::string Quoted(std::string_view word) { return std::string("'").append(word).append("'"); }

// A face corner: indices into the position, uv and normal lists, -1 where absent.
struct Corner {
    int position = -1;
    int uv = -1;
    int normal = -1;

    // Gives Corner the ordering that std::map needs; two corners are the same key only when all
    // three indices match.
    auto operator<=>(const Corner&) const = default;
};

// Holds the state of one parse. Run moves the mesh out at the end, so a parser serves for a single
// text.
class Parser {
public:
    explicit Parser(std::string_view fileName) : _fileName(fileName) {}

    platform::Result<MeshData> Run(std::string_view text) {
        std::string_view rest = text;
        while (!rest.empty() && _error.empty()) {
            const size_t newline = rest.find('\n');
            // Counted before the statement is handled, so an error names the line being read,
            // starting at 1.
            ++_line;
            Statement(rest.substr(0, newline));
            rest = newline == std::string_view::npos ? std::string_view{} : rest.substr(newline + 1);
        }
        if (_error.empty() && _mesh.indices.empty()) Fail("no faces");
        if (!_error.empty()) return platform::Result<MeshData>::Failure(_error);
        return std::move(_mesh);
    }

private:
    void Statement(std::string_view line) {
        // Cuts off a comment; without a '#' the npos length keeps the whole line.
        const std::vector<std::string_view> words = Words(line.substr(0, line.find('#')));
        if (words.empty()) return;
        const std::string_view keyword = words[0];
        // Other keywords, such as groups and material names, are skipped without an error.
        if (keyword == "v") Position(words);
        else if (keyword == "vt") Uv(words);
        else if (keyword == "vn") Normal(words);
        else if (keyword == "f") Face(words);
    }

    bool Numbers(const std::vector<std::string_view>& words, size_t needed, float* out) {
        // The extra one is the keyword itself. Words beyond those needed are ignored, so a fourth
        // number after "v" does no harm.
        if (words.size() < needed + 1) return Fail(Quoted(words[0]) + " needs " + std::to_string(needed) + " numbers");
        for (size_t i = 0; i < needed; ++i) {
            if (!ParseFloat(words[i + 1], out[i])) return Fail(Quoted(words[i + 1]) + " is not a number");
        }
        return true;
    }

    void Position(const std::vector<std::string_view>& words) {
        float v[3];
        // Mirrors x: "v 1 2 3" is stored as (-1, 2, 3). Normals must be flipped the same way or
        // lighting would not match the shape.
        if (Numbers(words, 3, v)) _positions.push_back({-v[0], v[1], v[2]});
    }

    void Uv(const std::vector<std::string_view>& words) {
        float v[2];
        if (Numbers(words, 2, v)) _uvs.push_back({v[0], v[1]});
    }

    void Normal(const std::vector<std::string_view>& words) {
        float v[3];
        if (Numbers(words, 3, v)) _normals.push_back(Vector3{-v[0], v[1], v[2]}.Normalized());
    }

    void Face(const std::vector<std::string_view>& words) {
        if (words.size() < 4) {
            Fail("a face needs at least 3 corners");
            return;
        }
        std::vector<Corner> corners;
        for (size_t i = 1; i < words.size(); ++i) {
            Corner corner;
            // All corners are parsed before the first triangle is made, so a bad corner adds
            // nothing from its face.
            if (!ParseCorner(words[i], corner)) return;
            corners.push_back(corner);
        }
        // Reversed, because mirroring x turned the file's fronts into backs.
        for (size_t i = 2; i < corners.size(); ++i) Triangle(corners[0], corners[i], corners[i - 1]);
    }

    bool ParseCorner(std::string_view word, Corner& corner) {
        const size_t slash1 = word.find('/');
        // Accepts "7", "7/2", "7//3" and "7/2/3". In "7//3" the slashes are at 1 and 2, so the uv
        // part has length 0 and stays absent.
        const size_t slash2 = slash1 == std::string_view::npos ? slash1 : word.find('/', slash1 + 1);
        const std::string_view v = word.substr(0, slash1);
        const std::string_view vt = slash1 == std::string_view::npos ? "" : word.substr(slash1 + 1, slash2 - slash1 - 1);
        const std::string_view vn = slash2 == std::string_view::npos ? "" : word.substr(slash2 + 1);
        return Index(v, _positions.size(), "position", corner.position) &&
               (vt.empty() || Index(vt, _uvs.size(), "uv", corner.uv)) &&
               (vn.empty() || Index(vn, _normals.size(), "normal", corner.normal));
    }

    // Resolves a 1-based (or negative, counted from the end) index into a list of `count`.
    bool Index(std::string_view word, size_t count, const char* what, int& out) {
        int value = 0;
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (ec != std::errc{} || end != word.data() + word.size()) {
            return Fail(Quoted(word) + " is not a " + what + " index");
        }
        // With 8 entries, 1 resolves to 0 and -1 to 7. Zero is refused below, as the format has no
        // such index.
        const long resolved = value < 0 ? static_cast<long>(count) + value : value - 1L;
        if (value == 0 || resolved < 0 || resolved >= static_cast<long>(count)) {
            return Fail(std::string(what) + " index " + std::to_string(value) + " is out of range (" + std::to_string(count) + " defined)");
        }
        out = static_cast<int>(resolved);
        return true;
    }

    void Triangle(const Corner& a, const Corner& b, const Corner& c) {
        // The corners arrive already reversed, so this cross product points out of the front in
        // the engine's winding.
        const Vector3 faceNormal = Vector3::Cross(_positions[b.position] - _positions[a.position],
                                                  _positions[c.position] - _positions[a.position]).Normalized();
        for (const Corner& corner : {a, b, c}) _mesh.indices.push_back(VertexFor(corner, faceNormal));
    }

    // Corners without a normal take their face's; those are not shared between faces.
    uint32_t VertexFor(const Corner& corner, Vector3 faceNormal) {
        const bool shared = corner.normal >= 0;
        if (shared) {
            // Reuses a vertex only when position, uv and normal all agree, which keeps uv seams
            // and hard edges apart.
            if (const auto found = _vertexOf.find(corner); found != _vertexOf.end()) return found->second;
        }
        const Vector2 uv = corner.uv >= 0 ? _uvs[corner.uv] : Vector2{};
        const Vector3 normal = shared ? _normals[corner.normal] : faceNormal;
        _mesh.vertices.push_back({_positions[corner.position], normal, uv});
        const auto index = static_cast<uint32_t>(_mesh.vertices.size() - 1);
        if (shared) _vertexOf.emplace(corner, index);
        return index;
    }

    bool Fail(const std::string& message) {
        // Keeps the first message. Returning false lets callers report and leave in one statement.
        if (_error.empty()) _error = std::string(_fileName) + ":" + std::to_string(_line) + ": " + message;
        return false;
    }

    // Only a view, so the name must outlive the parser; Parse meets this by finishing within the
    // call.
    std::string_view _fileName;
    int _line = 0;
    std::string _error;
    std::vector<Vector3> _positions;
    std::vector<Vector2> _uvs;
    std::vector<Vector3> _normals;
    std::map<Corner, uint32_t> _vertexOf;
    MeshData _mesh;
};

}  // namespace

platform::Result<MeshData> ObjFile::Parse(std::string_view text, std::string_view fileName) {
    return Parser(fileName).Run(text);
}

platform::Result<MeshData> ObjFile::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return platform::Result<MeshData>::Failure(path + ": cannot open file");
    std::ostringstream text;
    text << file.rdbuf();
    // The temporary string lasts until Parse returns, and the result owns its data, so no view is
    // left behind.
    return Parse(text.str(), path);
}

}  // namespace engine
