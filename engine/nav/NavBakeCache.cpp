/*
 * Keeps finished navigation bakes so that unchanged input need not be baked again. KeyOf hashes
 * the geometry and settings; Find looks for that key in a short in-memory list and then in a file,
 * and Store fills both. Writer and Reader define the file layout between them, so Write, ReadType
 * and Read must handle the same fields in the same order. A file that fails a check counts as a
 * miss, and without a folder only the memory list works.
 */
#include "engine/nav/NavBakeCache.h"

#include "engine/nav/internal/NavBakedType.h"
#include "platform/log/Log.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <type_traits>

namespace engine {
namespace {

using navinternal::NavBakedType;
using navinternal::NavBytes;

// Bumped whenever the tiles or this file's layout change, so older files read as absent.
constexpr std::uint32_t FORMAT_VERSION = 1;
// Has no terminating zero, so it is compared with memcmp over its full size.
constexpr char MAGIC[8] = {'B', 'W', 'N', 'A', 'V', 'C', 'A', 'C'};
// Remember drops the oldest entry to stay within this.
constexpr std::size_t KEPT_IN_MEMORY = 4;
// Far beyond any scene of ours: a length past it means the file is damaged.
constexpr std::uint64_t MAX_ITEMS = 1u << 20;
// 256 MiB, the limit for a whole file and for each blob in it.
constexpr std::uint64_t MAX_BYTES = 1u << 28;

// FNV-1a over the bytes fed to it.
class Hash {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        // Each step depends on the value so far, so the order of the bytes counts as well as their
        // content.
        for (std::size_t i = 0; i < size; ++i) _value = (_value ^ p[i]) * 0x100000001b3ull;
    }
    template <class T>
    void Value(const T& value) {
        // Structs are kept out because their padding bytes can differ between equal values.
        static_assert(std::is_arithmetic_v<T>);
        Bytes(&value, sizeof(value));
    }
    void Text(const std::string& text) {
        // The length goes first so neighbouring texts cannot run together: "ab", "c" and "a", "bc"
        // hash differently.
        Value(static_cast<std::uint64_t>(text.size()));
        Bytes(text.data(), text.size());
    }
    void Vec(Vector3 v) {
        Value(v.x);
        Value(v.y);
        Value(v.z);
    }
    void Rotation(Quaternion q) {
        Value(q.x);
        Value(q.y);
        Value(q.z);
        Value(q.w);
    }
    std::uint64_t Result() const { return _value; }

private:
    std::uint64_t _value = 0xcbf29ce484222325ull;
};

// A setting missing here would not change the key, and a bake made with its old value would be
// found again.
void HashType(Hash& h, const NavAgentTypeSettings& t) {
    h.Text(t.name);
    for (const float v : {t.radius, t.height, t.maxClimb, t.maxSlope, t.cellSize, t.cellHeight, t.maxEdgeError}) {
        h.Value(v);
    }
    h.Value(t.tileSize);
    h.Vec(t.boundsMin);
    h.Vec(t.boundsMax);
}

// --- The file: a header, then each type's grid, layers and mesh tiles, then a hash of it all ---

class Writer {
public:
    template <class T>
    void Value(const T& value) {
        // Values are stored as their raw memory, so a changed struct layout changes the file and
        // needs a new FORMAT_VERSION.
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* p = reinterpret_cast<const unsigned char*>(&value);
        _bytes.insert(_bytes.end(), p, p + sizeof(T));
    }
    void Blob(const NavBytes& bytes) {
        Value(static_cast<std::uint64_t>(bytes.size()));
        _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
    }
    void Text(const std::string& text) { Blob(NavBytes(text.begin(), text.end())); }
    void Blobs(const std::vector<NavBytes>& blobs) {
        Value(static_cast<std::uint64_t>(blobs.size()));
        for (const NavBytes& blob : blobs) Blob(blob);
    }
    NavBytes& Bytes() { return _bytes; }

private:
    NavBytes _bytes;
};

class Reader {
public:
    // Keeps a reference, so the bytes must outlive the reader. end stops it short of the trailing
    // hash.
    Reader(const NavBytes& bytes, std::size_t end) : _bytes(bytes), _end(end) {}

    template <class T>
    bool Value(T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        // _at never passes _end, so the subtraction cannot wrap.
        if (_end - _at < sizeof(T)) return false;
        std::memcpy(&value, _bytes.data() + _at, sizeof(T));
        _at += sizeof(T);
        return true;
    }
    bool Blob(NavBytes& out) {
        std::uint64_t size = 0;
        // Comparing with the bytes left, rather than adding size to _at, avoids overflow on a
        // damaged length.
        if (!Value(size) || size > MAX_BYTES || size > _end - _at) return false;
        out.assign(_bytes.begin() + static_cast<std::ptrdiff_t>(_at),
                   _bytes.begin() + static_cast<std::ptrdiff_t>(_at + size));
        _at += size;
        return true;
    }
    bool Text(std::string& out) {
        NavBytes bytes;
        if (!Blob(bytes)) return false;
        out.assign(bytes.begin(), bytes.end());
        return true;
    }
    bool Blobs(std::vector<NavBytes>& out) {
        std::uint64_t count = 0;
        // Checked before the resize, so a damaged count cannot ask for a huge allocation.
        if (!Value(count) || count > MAX_ITEMS) return false;
        out.resize(count);
        for (NavBytes& blob : out) {
            if (!Blob(blob)) return false;
        }
        return true;
    }
    bool AtEnd() const { return _at == _end; }

private:
    const NavBytes& _bytes;
    std::size_t _end;
    std::size_t _at = 0;
};

std::uint64_t HashOf(const unsigned char* data, std::size_t size) {
    Hash h;
    h.Bytes(data, size);
    return h.Result();
}

bool ReadType(Reader& in, NavBakedType& type) {
    // Stops at the first failed read. A type with no layers or no mesh tiles is refused as well.
    return in.Text(type.name) && in.Value(type.grid) && in.Blobs(type.layers) && in.Blobs(type.meshTiles) &&
           !type.layers.empty() && !type.meshTiles.empty();
}

}  // namespace

NavBakeCache::NavBakeCache() = default;
NavBakeCache::~NavBakeCache() = default;

// Data is hashed in stored order, so the same triangles in another order give another key.
std::uint64_t NavBakeCache::KeyOf(const NavGeometry& geometry, const NavBakeSettings& settings) {
    Hash h;
    h.Value(FORMAT_VERSION);
    // The count separates the vertices from the indices that follow.
    h.Value(static_cast<std::uint64_t>(geometry.Vertices().size()));
    h.Bytes(geometry.Vertices().data(), geometry.Vertices().size() * sizeof(float));
    h.Value(static_cast<std::uint64_t>(geometry.Indices().size()));
    h.Bytes(geometry.Indices().data(), geometry.Indices().size() * sizeof(int));
    for (const NavSolidBox& box : geometry.SolidBoxes()) {
        h.Vec(box.center);
        h.Vec(box.halfExtents);
        h.Rotation(box.rotation);
    }
    for (const NavAreaVolume& volume : geometry.Volumes()) {
        h.Vec(volume.center);
        h.Vec(volume.halfExtents);
        h.Rotation(volume.rotation);
        h.Text(volume.area);
    }
    for (const NavAgentTypeSettings& type : settings.agentTypes) HashType(h, type);
    // Every slot is hashed, empty ones too, so moving a name to another index changes the key.
    // Costs are left out: changing one still finds the same bake.
    for (int i = 0; i < NAV_MAX_AREAS; ++i) h.Text(std::string(settings.areas.NameOf(i)));
    h.Text(settings.defaultArea);
    return h.Result();
}

NavBakedWorld NavBakeCache::Find(std::uint64_t key) {
    // A hit does not move the entry, so age counts from when it was last remembered.
    for (const auto& [stored, baked] : _recent) {
        if (stored == key) return baked;
    }
    NavBakedWorld baked = Read(key);
    // Misses are not remembered, so the next call looks at the disk again.
    if (!baked.empty()) Remember(key, baked);
    return baked;
}

void NavBakeCache::Store(std::uint64_t key, const NavBakedWorld& baked) {
    for (const auto& type : baked) {
        // One missing type refuses the whole bake; Write relies on this when it dereferences each
        // entry.
        if (!type) return;
    }
    // Comes before the file, so the bake stays available in memory even if writing fails.
    Remember(key, baked);
    Write(key, baked);
}

void NavBakeCache::Remember(std::uint64_t key, const NavBakedWorld& baked) {
    // Removing the old entry first keeps keys unique and avoids evicting another one when a key is
    // stored again.
    std::erase_if(_recent, [&](const auto& entry) { return entry.first == key; });
    if (_recent.size() >= KEPT_IN_MEMORY) _recent.erase(_recent.begin());
    _recent.emplace_back(key, baked);
}

std::filesystem::path NavBakeCache::FileOf(std::uint64_t key) const {
    char name[32];
    // Sixteen zero-padded hex digits: key 255 gives 00000000000000ff.navbake, 24 characters that
    // fit the buffer with their terminator.
    std::snprintf(name, sizeof(name), "%016llx.navbake", static_cast<unsigned long long>(key));
    return _folder / name;
}

NavBakedWorld NavBakeCache::Read(std::uint64_t key) const {
    if (_folder.empty()) return {};
    const std::filesystem::path path = FileOf(key);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return {};
    const auto size = std::filesystem::file_size(path, error);
    // The lower bound leaves room for the trailing hash, so the subtraction for body cannot wrap.
    if (error || size > MAX_BYTES || size < sizeof(MAGIC) + sizeof(std::uint64_t)) return {};
    std::ifstream file(path, std::ios::binary);
    NavBytes bytes(size);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return {};

    const std::size_t body = bytes.size() - sizeof(std::uint64_t);
    std::uint64_t check = 0;
    std::memcpy(&check, bytes.data() + body, sizeof(check));
    Reader in(bytes, body);
    char magic[sizeof(MAGIC)]{};
    std::uint32_t version = 0;
    std::uint64_t storedKey = 0, count = 0;
    // The hash is checked before any field is read. The tests then follow the order Write uses,
    // and the stored key catches a file that was renamed.
    const bool header = check == HashOf(bytes.data(), body) && in.Value(magic) &&
                        std::memcmp(magic, MAGIC, sizeof(MAGIC)) == 0 && in.Value(version) &&
                        version == FORMAT_VERSION && in.Value(storedKey) && storedKey == key && in.Value(count) &&
                        count > 0 && count <= MAX_ITEMS;
    NavBakedWorld baked;
    for (std::uint64_t i = 0; header && i < count; ++i) {
        auto type = std::make_shared<NavBakedType>();
        // Stopping early leaves fewer types than count, which the test below turns into a miss.
        if (!ReadType(in, *type)) break;
        baked.push_back(std::move(type));
    }
    // Bytes left over after the last type also reject the file.
    if (!header || baked.size() != count || !in.AtEnd()) {
        platform::Log::Info("nav: ignoring the stored bake " + path.string() + ", which does not read back whole");
        return {};
    }
    return baked;
}

void NavBakeCache::Write(std::uint64_t key, const NavBakedWorld& baked) const {
    if (_folder.empty()) return;
    Writer out;
    out.Value(MAGIC);
    out.Value(FORMAT_VERSION);
    out.Value(key);
    out.Value(static_cast<std::uint64_t>(baked.size()));
    for (const auto& type : baked) {
        out.Text(type->name);
        out.Value(type->grid);
        out.Blobs(type->layers);
        out.Blobs(type->meshTiles);
    }
    NavBytes& bytes = out.Bytes();
    // Taken before the hash itself is appended, as Read covers only the bytes in front of it.
    const std::uint64_t check = HashOf(bytes.data(), bytes.size());
    out.Value(check);

    // Written aside and renamed over, so a reader never meets half a file.
    std::error_code error;
    // A failure here shows up below, when the file cannot be opened.
    std::filesystem::create_directories(_folder, error);
    const std::filesystem::path path = FileOf(key);
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(out.Bytes().data()), static_cast<std::streamsize>(out.Bytes().size()));
        if (!file.good()) {
            platform::Log::Info("nav: could not store the bake in " + temp.string());
            // Closed first because some systems refuse to delete an open file.
            file.close();
            std::filesystem::remove(temp, error);
            return;
        }
    }
    // The stream has gone out of scope by now, so the file is closed before it is renamed.
    std::filesystem::rename(temp, path, error);
    // A failed rename leaves no stray temporary behind if it can be removed.
    if (error) std::filesystem::remove(temp, error);
}

}  // namespace engine
