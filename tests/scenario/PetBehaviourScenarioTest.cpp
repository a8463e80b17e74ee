/*
 * Watches adopted pets live on their own in the running game: a dog using the open doors and
 * following the player, and a cat running from a dog. The tests run the game second by second and
 * sample positions and the active branch of the behaviour tree, stopping as soon as the awaited
 * behaviour has been seen. The helpers read the game's singletons, so they work only after Run has
 * started it. The last test takes a picture through script steps alone.
 */
#include "app/Application.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/input/InputService.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/pets/Cat.h"
#include "game/pets/Pet.h"
#include "game/pets/PetController.h"
#include "game/world/HouseDoor.h"
#include "game/world/Player.h"
#include "game/world/PlayerHouse.h"
#include "tests/support/ShippedGame.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* ACCEPT = "press HUD/PrivacyPopup/AcceptButton";
constexpr const char* ADOPT_DOG = "adopt 0 templates/pets/dog_labrador.json Rex";
constexpr const char* ADOPT_CAT = "adopt 1 templates/pets/cat.json Misty";
constexpr int FRAMES_PER_SECOND = 60;
// How near a door's passing point a pet is when it crosses the house's threshold there.
constexpr float THROUGH_A_DOOR = 3.0f;
// The build folder is a string literal from the build setup, joined to the file name at compile
// time.
constexpr const char* SCREENSHOT = BW_BUILD_DIR "/dog_in_the_garden.png";

// Distance on the ground; height is left out so that steps or differing pivots do not count.
float Flat(engine::Vector3 a, engine::Vector3 b) { return engine::Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }

class PetBehaviourScenario : public testing_support::ShippedGameScenario {
protected:
    // Takes the first pet of the list, and throws if none has been adopted.
    static game::Pet& OnlyPet() { return *game::GameManager::Instance()->PetController()->Pets().at(0); }
    static game::PlayerHouse& House() { return *game::Player::Instance()->PlayerHouse(); }
    static engine::Vector3 PlayerPosition() { return game::Player::Instance()->GetTransform().Position(); }
    // The active branch as JSON text, in which the tests search for a node's name; it also serves
    // as the failure message.
    static std::string Branch(const game::Pet& pet) { return pet.BehaviorTree()->Dump()["activeBranch"].dump(); }
    // The axis keeps its value from frame to frame, so a walk goes on until Walk(0) ends it.
    void Walk(float vertical) { _app->Runtime().Service<engine::InputService>()->State().SetAxis("Vertical", vertical); }
    void Seconds(int seconds) { Frames(seconds * FRAMES_PER_SECOND); }
};

// Seeded like every headless run: the same walk each time.
TEST_F(PetBehaviourScenario, ADogWandersInAndOutThroughTheOpenDoorsAndFollowsThePlayerWhenToldTo) {
    Run({"frames 5", ACCEPT, "seconds 2", ADOPT_DOG, "complete-tutorial", "frames 2"});
    game::PlayerHouse& house = House();
    // Sized from the house's own list, so each door gets its entry and all of them stand open.
    house.SetHouseDoorsClosed(std::vector<bool>(house.HouseDoorsClosed().size(), false));
    game::Pet& dog = OnlyPet();

    int wentIn = 0;
    int wentOut = 0;
    bool inside = house.IsInsideHouse(dog.GetTransform().Position());
    // Allows up to 600 seconds of game time, but ends once the dog has crossed in both directions.
    for (int second = 0; second < 600 && (wentIn == 0 || wentOut == 0); ++second) {
        // Positions are sampled once a second, so a crossing is noticed up to a second late. The
        // limit of 3 units at the door leaves room for the steps taken since.
        Seconds(1);
        const engine::Vector3 here = dog.GetTransform().Position();
        const bool now = house.IsInsideHouse(here);
        if (now == inside) continue;
        inside = now;
        (now ? wentIn : wentOut) += 1;
        const game::HouseDoor* door = house.GetNearestDoor(here);
        ASSERT_NE(door, nullptr);
        EXPECT_LT(Flat(door->DoorTargetPosition(), here), THROUGH_A_DOOR)
            << "second " << second << ": crossed the threshold away from every door, in " << Branch(dog);
    }
    EXPECT_GT(wentIn, 0) << "the dog went into the house within ten minutes";
    EXPECT_GT(wentOut, 0) << "the dog came out of the house within ten minutes";

    // Told to follow (a follow trick), it trails the player across the garden.
    dog.SetPetState(game::PetState::FOLLOW);
    // The dog is asked to keep 1.5 units away; the check below allows 4, as it need not stand
    // exactly there.
    dog.BehaviorTree()->SetVariableValue("TargetDistance", 1.5f);
    const engine::Vector3 start = PlayerPosition();
    Walk(1.0f);
    Seconds(6);
    Walk(0.0f);
    // The player stands still for six seconds, so a dog that fell behind has time to catch up.
    Seconds(6);
    EXPECT_GT(Flat(PlayerPosition(), start), 5.0f) << "the player walked off";
    EXPECT_LT(Flat(dog.GetTransform().Position(), PlayerPosition()), 4.0f) << Branch(dog);
    // Being near could be chance, so the tree must also show that following is what the dog is
    // doing.
    EXPECT_NE(Branch(dog).find("FollowPlayer"), std::string::npos) << Branch(dog);
}

// Grown, the two meet somewhere on the property in their wanderings, and the cat keeps away.
TEST_F(PetBehaviourScenario, AGrownCatEvadesAGrownDogItMeetsOnThePropertyWithinTenMinutes) {
    Run({"frames 5", ACCEPT, "seconds 2", ADOPT_DOG, ADOPT_CAT, "complete-tutorial", "frames 2"});
    const auto& pets = game::GameManager::Instance()->PetController()->Pets();
    ASSERT_EQ(pets.size(), 2u);
    for (game::Pet* pet : pets) {
        // Experience is set before UpdateAdult is called, so that the call judges the new value.
        pet->SetExperience(200);
        pet->UpdateAdult();
    }
    // The cat was adopted second, into slot 1. The cast is unchecked, so the order of the
    // adoptions above must stay as it is.
    auto& cat = static_cast<game::Cat&>(*pets.at(1));
    bool evaded = false;
    for (int second = 0; second < 600 && !evaded; ++second) {
        Seconds(1);
        // Looks at the branch once a second; a flight that starts and ends between two looks goes
        // unseen, and the loop waits for another.
        evaded = Branch(cat).find("Evade") != std::string::npos;
    }
    EXPECT_TRUE(evaded) << "the cat never ran from the dog; its branch: " << Branch(cat);
}

TEST_F(PetBehaviourScenario, ADogOutInTheGardenScreenshot) {
    // The script holds an axis for a set time and then returns it to 0: half a second of stepping
    // back, then 16 frames of looking down.
    const std::string shot = SCREENSHOT;
    // The player steps back and looks down at the dog, which has just set off on its first walk.
    Run({"frames 5", ACCEPT, "seconds 2", ADOPT_DOG, "axis Vertical -1", "seconds 0.5", "axis Vertical 0", "axis Mouse Y -1",
         "frames 16", "axis Mouse Y 0", "complete-tutorial", "seconds 1", "screenshot " + shot});
    EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
