/*
 * Plays one long script twice with the same seed and clock, each time in a folder of its own, and
 * compares the final state dump and the save file as text. Any difference between the two runs
 * fails the test.
 */
#include "app/Application.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/ShippedGame.h"

#include <gtest/gtest.h>

#include <fstream>

using platform::test::ReadText;
using platform::test::TempFolder;

namespace {

// About four simulated minutes: consent, a pet of each species adopted, a walk and a look
// around, the shop and the shelter, and a monkey in each place; then the dump.
constexpr const char* SCRIPT = R"(frames 5
press HUD/PrivacyPopup/AcceptButton
seconds 2
adopt 0 templates/pets/dog_labrador.json Rex
adopt 1 templates/pets/cat.json Bella
adopt 2 templates/pets/hamster.json Nibbles
adopt 3 templates/pets/parrot.json Kiwi
seconds 2
axis Vertical 1
seconds 5
axis Vertical 0
axis Mouse X 0.5
seconds 2
axis Mouse X 0
monkey 3000 11
invoke GameManager GameManager LoadShopScene 3 0 4 true
seconds 1.5
monkey 1200 12
invoke GameManager GameManager CloseShopScene 0 0 -4
seconds 1.5
invoke GameManager GameManager LoadShelter
seconds 1.5
monkey 1200 13
invoke GameManager GameManager CloseShelter
seconds 1.5
clock +1d
monkey 3000 14
seconds 60
dump dump.json
)";

struct Outcome {
    std::string dump;
    std::string save;
};

// Each name gets its own data folder, so the second run cannot start from the first one's save.
Outcome PlayOnce(const TempFolder& folder, const std::string& name) {
    const auto run = folder / name;
    std::filesystem::create_directories(run);
    std::string script = SCRIPT;
    // The 9 is the length of "dump.json", which occurs once in the script; the full path sends
    // each run's dump to its own folder.
    script.replace(script.find("dump.json"), 9, (run / "dump.json").string());
    std::ofstream(run / "script.txt") << script;
    app::AppOptions options = testing_support::ShippedGameOptions(run / "data", run / "script.txt");
    options.seed = 42;
    options.clock = "2026-06-01T09:00:00";
    EXPECT_EQ(app::Application(options).Run(), 0);
    return {ReadText(run / "dump.json"), ReadText(run / "data" / "save.json")};
}

TEST(DeterminismScenarioTest, TheSameSeedClockAndScriptGiveTheSameGame) {
    TempFolder folder;
    const Outcome first = PlayOnce(folder, "first");
    const Outcome second = PlayOnce(folder, "second");
    // ReadText gives an empty string for a missing file, and two missing dumps would compare
    // equal.
    ASSERT_FALSE(first.dump.empty());
    EXPECT_EQ(first.dump, second.dump);
    EXPECT_EQ(first.save, second.save);
}

}  // namespace
