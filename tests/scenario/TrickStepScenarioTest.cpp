/*
 * Runs the script's trick step on an adopted dog and checks two sides of it: an accepted trick
 * starts a countdown that survives a restart, and a refused one makes the game exit with an error.
 * Both tests begin with the same lines from AwakeDog, so the trick line is what differs.
 */
#include "game/core/GameManager.h"
#include "game/pets/Pet.h"
#include "game/pets/PetController.h"
#include "tests/support/ShippedGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* ACCEPT = "press HUD/PrivacyPopup/AcceptButton";
constexpr const char* SIT = "defs/tricks/dog_sit.json";

class TrickStepScenario : public testing_support::ShippedGameScenario {
protected:
    static game::Pet* Dog() { return game::GameManager::Instance()->PetController()->PetAt(0); }
    // Slot 0 gets the dog, and the last two seconds give it time to be ready for a trick.
    static std::vector<std::string> AwakeDog() {
        return {"frames 5", ACCEPT, "seconds 2", "adopt 0 templates/pets/dog_labrador.json Rex", "complete-tutorial",
                "seconds 2"};
    }
};

TEST_F(TrickStepScenario, AScriptedTrickStartsItsCountdownWhichASaveKeeps) {
    std::vector<std::string> script = AwakeDog();
    script.insert(script.end(), {std::string("trick 0 ") + SIT, "seconds 5", "quit"});
    Run(script);
    const std::string guid = "491ddd86-ec8e-4de5-a83e-dcd5459e5e2b";  // the sit trick's
    ASSERT_NE(Dog(), nullptr);
    // Five seconds after the trick 55 are left, so the countdown began at 60.
    EXPECT_NEAR(Dog()->GetActionCountdown(guid), 55.0f, 0.2f);

    Run({"frames 5", "seconds 1"});
    ASSERT_NE(Dog(), nullptr);
    // The bound is loose because the second run uses up some seconds of its own; a countdown that
    // was lost would be far below 50.
    EXPECT_GT(Dog()->GetActionCountdown(guid), 50.0f) << "restored from the save";
}

TEST_F(TrickStepScenario, ATrickTheMenuWouldRefuseFailsTheScript) {
    int exit = 0;
    std::string accepted;
    for (const std::string& line : AwakeDog()) accepted += line + "\n";
    // The control case: it shows that the shared lines run cleanly, so a failure below comes from
    // the trick line.
    testing_support::RunShippedGame(_folder / "data", _folder / "script.txt", accepted + "trick 0 " + SIT + "\n", exit);
    ASSERT_EQ(exit, 0) << "the same start with a trick the menu allows runs";
    // Besides the two tricks, slot 1 holds no pet, and the last line names no trick at all.
    for (const std::string& refused : {std::string("trick 0 defs/tricks/dog_jump.json"),  // needs a higher level
                                       std::string("trick 0 defs/tricks/dog_stay.json"),  // not while standing
                                       std::string("trick 1 ") + SIT, std::string("trick 0")}) {
        std::vector<std::string> script = AwakeDog();
        script.push_back(refused);
        std::string text;
        for (const std::string& line : script) text += line + "\n";
        // A fresh data folder each time, so only the trick can fail the run.
        const platform::test::TempFolder folder;
        // Starts at 0, the value that fails the check, so a run that never set it couldn't pass
        // for a refusal.
        int refusedExit = 0;
        testing_support::RunShippedGame(folder.Path() / "data", folder.Path() / "script.txt", text, refusedExit);
        EXPECT_NE(refusedExit, 0) << refused;
    }
}

}  // namespace
