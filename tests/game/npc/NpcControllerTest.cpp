/*
 * Checks how a list of capture times decides which of the street's three strays are shown. The
 * tests fix the wall clock at noon, pass the list in through SetSav_SpawnTime or a saved record,
 * then read back the strays' active flags and the times that were kept. Where a test needs a
 * second scenario it loads the street again first, so that strays hidden by one list can't affect
 * the next.
 */
#include "game/world/NpcController.h"
#include "platform/save/SaveStore.h"
#include "tests/game/npc/NpcStreetTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <vector>

namespace {

using platform::DateTime;

// The record test spells its times out as text, so 11:58:00 there equals MinutesAgo(2) only while
// this stays at noon.
const DateTime NOW = *DateTime::FromParts(2030, 5, 1, 12, 0, 0);

DateTime MinutesAgo(int minutes) { return NOW.AddSeconds(-60 * minutes); }

class NpcControllerTest : public npc_test::NpcStreetTest {
protected:
    game::NpcController& Controller() { return *game::GameManager::Instance()->NpcController(); }
    std::vector<bool> StraysShown() {
        return {Find("Strays/Stray1").ActiveSelf(), Find("Strays/Stray2").ActiveSelf(), Find("Strays/Stray3").ActiveSelf()};
    }
};

TEST_F(NpcControllerTest, EachRunningCaptureHidesTheNextStrayAndExpiredOnesAreDropped) {
    const struct {
        const char* what;
        std::vector<DateTime> captures;
        std::vector<bool> shown;
        std::vector<DateTime> kept;
    } cases[] = {
        {"one capture 5 min ago", {MinutesAgo(5)}, {false, true, true}, {MinutesAgo(5)}},
        {"one capture 11 min ago", {MinutesAgo(11)}, {true, true, true}, {}},
        {"exactly 10 min ago has run out", {MinutesAgo(10)}, {true, true, true}, {}},
        {"20, 3 and 1 min ago", {MinutesAgo(20), MinutesAgo(3), MinutesAgo(1)}, {false, false, true},
         {MinutesAgo(3), MinutesAgo(1)}},
        {"four running captures, three strays", {MinutesAgo(4), MinutesAgo(3), MinutesAgo(2), MinutesAgo(1)},
         {false, false, false}, {MinutesAgo(4), MinutesAgo(3), MinutesAgo(2)}},
    };
    for (const auto& c : cases) {
        Load("npc_street");
        // Loading runs two frames, and each moves the clock on, so the clock is set afterwards to
        // make the ages exact.
        Clock().Set(NOW);
        Controller().SetSav_SpawnTime(c.captures);
        // For 20, 3 and 1 min ago, the first has run out and is dropped, and the two left hide
        // Stray1 and Stray2. With four running captures the list is cut to the three oldest, so
        // the one from 1 min ago is lost.
        EXPECT_EQ(StraysShown(), c.shown) << c.what;
        EXPECT_EQ(Controller().Sav_SpawnTime(), c.kept) << c.what;
    }
}

TEST_F(NpcControllerTest, AClockMovedBackNeverKeepsAStrayAwayLongerThanTheDelay) {
    Clock().Set(NOW);
    Controller().SetSav_SpawnTime({NOW.AddSeconds(3600)});  // captured "an hour from now"
    EXPECT_EQ(StraysShown(), (std::vector<bool>{false, true, true}));
    ASSERT_EQ(Controller().Sav_SpawnTime(), std::vector<DateTime>{NOW}) << "it counts from now";

    Load("npc_street");
    // One second past ten minutes counted from NOW is enough, although the capture first claimed
    // to be an hour ahead.
    Clock().Set(NOW.AddSeconds(601));
    Controller().SetSav_SpawnTime({NOW});
    EXPECT_EQ(StraysShown(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(Controller().Sav_SpawnTime().empty());
}

TEST_F(NpcControllerTest, TheRecordKeepsTheCaptureTimesAndReadingItHidesTheStrays) {
    const std::filesystem::path file = _folder / "record.json";
    Clock().Set(NOW);
    Controller().SetSav_SpawnTime({MinutesAgo(2)});
    ASSERT_TRUE(platform::SaveStore(file).Save("SavNpcController", Controller()).IsOk());
    EXPECT_EQ(nlohmann::json::parse(std::ifstream(file))["SavNpcController"],
              nlohmann::json::parse(R"({"SavPetSpawnTime": ["2030-05-01T11:58:00"]})"));

    Load("npc_street");
    Clock().Set(NOW);
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // LoadInto reads it. Opening it also replaces the record saved above.
    std::ofstream(file) << R"({"SavNpcController": {"SavPetSpawnTime": )"
                           R"(["2030-05-01T11:30:00", "2030-05-01T11:58:00", "2030-05-01T11:59:00"]}})";
    ASSERT_TRUE(platform::SaveStore(file).LoadInto("SavNpcController", Controller()).IsOk());
    EXPECT_EQ(StraysShown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Controller().Sav_SpawnTime(), (std::vector<DateTime>{MinutesAgo(2), MinutesAgo(1)}));
}

}  // namespace
