/*
 * Kills the game process again and again while it saves, and checks that save.json stays whole and
 * never goes back to an older state. A first short run creates the save; then a script heavy with
 * saving runs in a child process while the test keeps reading the file. After the kill the play
 * time must be at least the highest value read, and a short clean start must leave no temporary
 * files. The rounds share one data folder, so each goes on from the save that the one before left.
 */
#include "tests/platform/TempFolder.h"
#include "tests/support/GameProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

using platform::test::ReadText;
using platform::test::TempFolder;
using testing_support::GameProcess;
using Json = nlohmann::ordered_json;

namespace {

constexpr int KILLS = 50;
constexpr const char* CONSENT = "frames 5\npress HUD/PrivacyPopup/AcceptButton\nseconds 2\n";
constexpr const char* TEMPORARY_PREFIX = ".save.json.tmp-";

// A minute of saving: the player every frame, and a full save with each trip to the shop.
std::string SaveHeavyScript() {
    // Twenty trips with thirty player saves each give 600 SavePlayer calls, besides the saves that
    // come with the scene changes.
    std::string script = "frames 2\nseconds 2\n";  // into the world
    for (int trip = 0; trip < 20; ++trip) {
        for (int i = 0; i < 30; ++i) script += "invoke GameManager LoadingManager SavePlayer\nframes 1\n";
        script += "invoke GameManager GameManager LoadShopScene 3 0 4 true\nseconds 1\n";
        script += "invoke GameManager GameManager CloseShopScene 0 0 -4\nseconds 1\n";
    }
    return script;
}

class KillScenarioTest : public ::testing::Test {
protected:
    // Runs a script to its end and returns the exit code, or -1 if the process did not start. The
    // stream is a temporary that closes at the end of its statement, so the script is fully
    // written before the game opens it.
    int Play(const std::string& script) {
        std::ofstream(_folder / "short.txt") << script;
        GameProcess game(Data(), _folder / "short.txt");
        return game.Started() ? game.Wait() : -1;
    }
    std::filesystem::path Data() const { return _folder / "data"; }
    // The play time in save.json, or nothing while the file is not a whole save.
    std::optional<double> SavedPlayTime() const {
        // With exceptions turned off, broken text gives a discarded value that is not an object,
        // so a half-written file yields nothing instead of throwing.
        const Json save = Json::parse(ReadText(Data() / "save.json"), nullptr, false);
        if (!save.is_object() || !save["SavPlayer"]["SavGameplayDuration"].is_number()) return std::nullopt;
        return save["SavPlayer"]["SavGameplayDuration"].get<double>();
    }
    std::vector<std::string> TemporaryFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Data())) {
            const std::string name = entry.path().filename().string();
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            if (name.rfind(TEMPORARY_PREFIX, 0) == 0) names.push_back(name);
        }
        return names;
    }

    TempFolder _folder;
};

TEST_F(KillScenarioTest, AKillAtAnyMomentLeavesTheLastCompletedSave) {
    // The save has to exist before the first round, because the reading loop treats a missing file
    // as a failure.
    ASSERT_EQ(Play(CONSENT), 0);
    std::ofstream(_folder / "saves.txt") << SaveHeavyScript();
    // The fixed seed repeats the sequence of delays, though where a kill lands in the game's work
    // still depends on the machine.
    std::mt19937 random(20261227);
    std::uniform_int_distribution<int> killAfterMs(50, 1500);
    for (int kill = 0; kill < KILLS && !HasFailure(); ++kill) {
        // The newest play time a reader saw in a whole file: the game must never fall behind it.
        double lastSeen = SavedPlayTime().value_or(0.0);
        {
            // The inner block ends the process object's life before the file is judged.
            GameProcess game(Data(), _folder / "saves.txt");
            ASSERT_TRUE(game.Started());
            const auto killAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(killAfterMs(random));
            while (std::chrono::steady_clock::now() < killAt) {
                const std::optional<double> seen = SavedPlayTime();
                ASSERT_TRUE(seen) << "kill " << kill << ": a reader met a save.json that was not whole";
                lastSeen = std::max(lastSeen, *seen);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            // A game that had already finished would prove nothing about interrupted saves, so a
            // failed kill ends the test.
            ASSERT_TRUE(game.Kill()) << "kill " << kill << ": the game had stopped before";
        }
        const std::optional<double> after = SavedPlayTime();
        ASSERT_TRUE(after) << "kill " << kill << ": save.json is not a whole save";
        EXPECT_GE(*after, lastSeen) << "kill " << kill << ": save.json went back to an older save";
        // This start has to load what the kill left and exit normally; it is also what clears away
        // stray temporary files.
        ASSERT_EQ(Play("frames 2\n"), 0);
        EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{}) << "kill " << kill << ": left after the next start";
    }
}

}  // namespace
