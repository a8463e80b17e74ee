/*
 * Checks that a navigation bake can be stored and reused in place of baking again. A bake given a
 * cache leaves its result there under a key computed from geometry and settings, both in memory
 * and in a file, and a second cache on the same folder stands in for a restart. Worlds made from
 * stored data are compared with fresh ones by mesh size and path length. Damaged files must read
 * as missing, after which the bake still succeeds.
 */
#include "engine/nav/NavBakeCache.h"
#include "engine/nav/NavigationWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace engine;

namespace {

// Boxes are given as centre and half extents: a 20 x 20 floor with its top at y = 0 and a 2 x 2 x
// 6 block. Moving blockX changes the geometry and so the key.
NavGeometry Floor(float blockX) {
    NavGeometry g;
    g.AddBox({0, -0.5f, 0}, {10, 0.5f, 10});
    g.AddBox({blockX, 1, 0}, {1, 1, 3});
    return g;
}

class NavBakeCacheTest : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's folder, and
    // the removal clears leftovers from a run that had the same id.
    NavBakeCacheTest()
        : _folder(std::filesystem::temp_directory_path() / ("bw-navbake-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_folder);
    }
    ~NavBakeCacheTest() override { std::filesystem::remove_all(_folder); }

    // A fresh cache on the folder, as a new start of the game would have.
    NavBakeCache Cache() const {
        NavBakeCache cache;
        cache.SetFolder(_folder);
        return cache;
    }
    // Meant for a folder holding a single bake; with more entries it would return whichever is
    // listed last.
    std::filesystem::path OnlyFile() const {
        std::filesystem::path found;
        for (const auto& entry : std::filesystem::directory_iterator(_folder)) found = entry.path();
        return found;
    }

    std::filesystem::path _folder;
};

// What a world baked from stored tiles can do is what the fresh bake could.
void ExpectSameWorld(const NavigationWorld& fresh, const NavigationWorld& stored) {
    EXPECT_EQ(fresh.MeshStats().tiles, stored.MeshStats().tiles);
    EXPECT_EQ(fresh.MeshStats().polygons, stored.MeshStats().polygons);
    const NavPath a = fresh.FindPath({-5, 0, 0}, {5, 0, 0});
    const NavPath b = stored.FindPath({-5, 0, 0}, {5, 0, 0});
    // Both paths must be complete, or two failures of equal length would pass as the same world.
    EXPECT_EQ(a.status, NavPathStatus::Complete);
    EXPECT_EQ(b.status, NavPathStatus::Complete);
    EXPECT_NEAR(a.Length(), b.Length(), 1e-4f);
}

}  // namespace

TEST_F(NavBakeCacheTest, ABakeIsKeptInMemoryAndOnDiskUnderItsGeometry) {
    const NavGeometry geometry = Floor(0);
    const NavBakeSettings settings;
    NavBakeCache cache = Cache();
    NavigationWorld fresh;
    ASSERT_TRUE(fresh.Bake(geometry, settings, &cache));
    const std::uint64_t key = NavBakeCache::KeyOf(geometry, settings);
    EXPECT_FALSE(cache.Find(key).empty());

    // A new start finds it on disk; a moved block or other settings do not match it.
    NavBakeCache restarted = Cache();
    EXPECT_FALSE(restarted.Find(key).empty());
    EXPECT_TRUE(restarted.Find(NavBakeCache::KeyOf(Floor(2), settings)).empty());
    NavBakeSettings wider;
    // Settings are part of the key as well, since a wider agent needs a different mesh from the
    // same geometry.
    wider.agentTypes[0].radius = 0.6f;
    EXPECT_NE(NavBakeCache::KeyOf(geometry, wider), key);

    NavigationWorld stored;
    ASSERT_TRUE(stored.Bake(geometry, settings, &restarted));
    ExpectSameWorld(fresh, stored);

    // Obstacles carve a world made from stored tiles, and removing them gives the floor back.
    NavObstacleDef wall;
    wall.center = {3, 0.5f, 0};
    wall.halfExtents = {0.3f, 1, 10};
    // The wall spans the floor's full depth, z from -10 to 10, so no way round is left between x =
    // -5 and x = 5.
    const NavObstacleId id = stored.AddObstacle(wall);
    stored.Step(1.0f / 60.0f);
    EXPECT_NE(stored.FindPath({-5, 0, 0}, {5, 0, 0}).status, NavPathStatus::Complete);
    stored.RemoveObstacle(id);
    stored.Step(1.0f / 60.0f);
    EXPECT_EQ(stored.FindPath({-5, 0, 0}, {5, 0, 0}).status, NavPathStatus::Complete);
}

// A stored bake that does not read back whole is ignored: the world bakes afresh and stores it again.
TEST_F(NavBakeCacheTest, ADamagedFileIsIgnoredAndWrittenAgain) {
    const NavGeometry geometry = Floor(0);
    const NavBakeSettings settings;
    const std::uint64_t key = NavBakeCache::KeyOf(geometry, settings);
    NavigationWorld fresh;
    {
        // The scope ends this cache before the file is touched, leaving the later ones with
        // nothing but the disk.
        NavBakeCache cache = Cache();
        ASSERT_TRUE(fresh.Bake(geometry, settings, &cache));
    }
    const std::filesystem::path file = OnlyFile();
    // Measured once while the file is whole, as the damage functions change its size.
    const auto size = std::filesystem::file_size(file);
    struct Damage {
        const char* name;
        void (*apply)(const std::filesystem::path&, std::uintmax_t);
    };
    const Damage damages[] = {
        {"cut short", [](const std::filesystem::path& f, std::uintmax_t n) { std::filesystem::resize_file(f, n / 2); }},
        {"one byte changed",
         [](const std::filesystem::path& f, std::uintmax_t n) {
             // Opening for both reading and writing does not truncate, so the other bytes stay as
             // they were.
             std::fstream s(f, std::ios::in | std::ios::out | std::ios::binary);
             s.seekp(static_cast<std::streamoff>(n / 3));
             s.put('\x5a');
         }},
        {"empty", [](const std::filesystem::path& f, std::uintmax_t) { std::filesystem::resize_file(f, 0); }},
        {"not a file", [](const std::filesystem::path& f, std::uintmax_t) {
             // A directory under the file's name exists but cannot be read as a bake.
             std::filesystem::remove(f);
             std::filesystem::create_directory(f);
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        damage.apply(file, size);
        // A new cache has nothing in memory, so Find has to judge the damaged file itself.
        NavBakeCache cache = Cache();
        EXPECT_TRUE(cache.Find(key).empty());
        NavigationWorld world;
        ASSERT_TRUE(world.Bake(geometry, settings, &cache));
        ExpectSameWorld(fresh, world);
        // remove_all also copes with the directory case. The bake below then writes a good file,
        // which the next round damages in turn.
        std::filesystem::remove_all(file);
        NavigationWorld again;
        NavBakeCache writer = Cache();
        ASSERT_TRUE(again.Bake(geometry, settings, &writer));
        EXPECT_FALSE(Cache().Find(key).empty()) << "stored again after a fresh bake";
    }
}
