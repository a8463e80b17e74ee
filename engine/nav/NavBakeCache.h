#pragma once

#include "engine/nav/NavBakeSettings.h"
#include "engine/nav/NavGeometry.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace navinternal {
struct NavBakedType;
}

// What a bake made of one static world, one entry per agent type.
using NavBakedWorld = std::vector<std::shared_ptr<const navinternal::NavBakedType>>;

// Baked navigation tiles kept by a hash of the geometry and settings they were baked from, so
// coming back to a scene does not bake it again: the last few in memory, and one file each in a
// folder when one is given. A changed scene has another hash and bakes afresh; a file that does
// not read back whole (cut short, altered, another format) is ignored and written again.
class NavBakeCache {
public:
    NavBakeCache();
    ~NavBakeCache();

    static std::uint64_t KeyOf(const NavGeometry& geometry, const NavBakeSettings& settings);

    // Where the files go (created on the first write); empty keeps the cache in memory only.
    void SetFolder(std::filesystem::path folder) { _folder = std::move(folder); }
    const std::filesystem::path& Folder() const { return _folder; }

    // The bake stored under key, from memory or from its file; empty when there is none.
    NavBakedWorld Find(std::uint64_t key);
    void Store(std::uint64_t key, const NavBakedWorld& baked);

private:
    std::filesystem::path FileOf(std::uint64_t key) const;
    NavBakedWorld Read(std::uint64_t key) const;
    void Write(std::uint64_t key, const NavBakedWorld& baked) const;
    void Remember(std::uint64_t key, const NavBakedWorld& baked);

    std::filesystem::path _folder;
    std::vector<std::pair<std::uint64_t, NavBakedWorld>> _recent;  // newest last
};

}  // namespace engine
