/*
 * Checks the small data helpers behind the pets: experience to level and progress, picking a value
 * from a per-level list, and drawing random names. The stress is on the ends of the lists, where
 * an index or a redraw loop could go wrong.
 */
#include "game/pets/LevelConfig.h"
#include "game/pets/PerLevel.h"
#include "game/pets/PetNameData.h"
#include "tests/support/GameRuntimeTest.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelConfigTest, LevelsCountTheThresholdsReachedAndThePercentRunsWithinEach) {
    game::LevelConfig levels;
    levels.SetRequiredExperience({0, 100, 300});
    struct Case {
        float experience;
        int level;
        float percent;
    };
    // Levels count from 1, and the percent is a fraction from 0 to 1 of the way to the next
    // threshold: 150 gives (150 - 100) / (300 - 100) = 0.25. On the last level there is no next
    // threshold, so it stays at 1.
    for (const Case c : {Case{0, 1, 0.0f}, Case{99.9f, 1, 0.999f}, Case{100, 2, 0.0f}, Case{150, 2, 0.25f}, Case{300, 3, 1.0f},
                         Case{5000, 3, 1.0f}}) {
        EXPECT_EQ(levels.GetCurrentLevel(c.experience), c.level) << c.experience;
        EXPECT_NEAR(levels.GetLoyaltyLevelPercent(c.experience), c.percent, 1e-4f) << c.experience;
    }
    EXPECT_TRUE(levels.IsMaxLevel(300));
    EXPECT_FALSE(levels.IsLastLevel(299));
    EXPECT_EQ(levels.GetMaximalExperience(), 300);

    game::LevelConfig empty;  // refused as content; still answers without reading outside the list
    EXPECT_EQ(empty.GetCurrentLevel(10), 0);
    EXPECT_EQ(empty.GetLoyaltyLevelPercent(10), 1.0f);
}

TEST(PerLevelTest, ALevelPastTheListKeepsTheLastEntryAndAnEmptyListTheDefault) {
    const std::vector<float> distances{1.0f, 2.0f, 3.0f};
    // The index here counts from 0, so 1 picks the second entry. Too high falls back to the last
    // entry, while a negative index gives the default.
    EXPECT_EQ(game::AtLevel(distances, 1, 9.0f), 2.0f);
    EXPECT_EQ(game::AtLevel(distances, 7, 9.0f), 3.0f);
    EXPECT_EQ(game::AtLevel(distances, -1, 9.0f), 9.0f);
    EXPECT_EQ(game::AtLevel(std::vector<float>{}, 0, 9.0f), 9.0f);
}

class PetNameDataTest : public testing_support::GameRuntimeTest {};

TEST_F(PetNameDataTest, NamesNeverRepeatAndShortListsNeverHang) {
    game::PetNameData names;
    names.SetNames({"Biscuit", "Pepper", "Maple"});
    std::string last = "Biscuit";  // the first name is the last one returned when the list is new
    for (int i = 0; i < 50; ++i) {
        const std::string next = names.GetRandomName();
        EXPECT_NE(next, last);
        last = next;
    }
    names.SetNames({"Solo"});
    EXPECT_EQ(names.GetRandomName(), "Solo");
    // Two equal entries leave no different name to find, so redrawing until the name changes would
    // never end.
    names.SetNames({"Twin", "Twin"});
    EXPECT_EQ(names.GetRandomName(), "Twin");
    names.SetNames({});
    EXPECT_EQ(names.GetRandomName(), game::PetNameData::FALLBACK_NAME);
}

}  // namespace
