/*
 * Plays through encounters with strays, residents, shelter pets and shop animals in the real game,
 * and takes pictures of them. StartAt sets the wall clock and brings the game into the world; the
 * helpers then move the player, press controls and put items in the hand, and the tests read the
 * outcome from the objects and behaviour trees. Time passes only when frames are run, so a check
 * right after an action sees its immediate effect, and Seconds or a walk must come before anything
 * gradual. A new start replaces the game, so references to objects are fetched again after it.
 */
#include "app/Application.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/input/InputService.h"
#include "engine/render/RenderService.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiService.h"
#include "game/core/GameManager.h"
#include "game/npc/HumanNPC.h"
#include "game/npc/StrayPet.h"
#include "game/pets/Pet.h"
#include "game/pets/PetController.h"
#include "game/ui/shelter/PetShelterMenu.h"
#include "game/ui/shelter/ShelterPetPageUI.h"
#include "game/world/NpcController.h"
#include "game/world/Player.h"
#include "game/world/PlayerNavigation.h"
#include "game/world/doors/LeashItem.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemData.h"
#include "tests/support/WalkingScenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

using engine::Vector3;
using testing_support::Flat;

const Vector3 SHELTER_DOOR{14, 0, -16.8f};
const char* const FIRST_STRAY = "StrayPets/Stray1";


// The shipped game, headless and seeded, on a wall clock the test sets; each run after the first
// is a restart on the same save.
class NpcScenario : public testing_support::WalkingScenario {
protected:
    // A start (or restart) with the wall clock at that time.
    void StartAt(const std::string& clock, bool firstStart) {
        // The privacy popup is accepted on the first start only; a restart uses the save in which
        // that has been done.
        if (firstStart) {
            Run({"clock " + clock, "frames 5", "press HUD/PrivacyPopup/AcceptButton", "seconds 2"});
        } else {
            Run({"clock " + clock, "seconds 2"});
        }
        ASSERT_TRUE(InWorld());
    }
    // Counts 60 frames to a second and drops any fraction of a frame, so 0.5 gives 30.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60)); }

    engine::Runtime& Runtime() { return _app->Runtime(); }
    game::GameManager& Hub() { return *game::GameManager::Instance(); }
    engine::InputState& Input() { return Runtime().Service<engine::InputService>()->State(); }
    bool InWorld() { return Hub().WorldSceneManager() != nullptr; }
    // Paths start at a scene's root object. Stray and Active dereference the result at once, so
    // they need a path that exists; it may belong to an inactive object, as with the stray that
    // has been handed in.
    engine::GameObject* Find(const std::string& path) { return Runtime().Scenes().FindObject(path); }
    game::StrayPet& Stray(const std::string& path) { return *Find(path)->GetComponent<game::StrayPet>(); }
    bool Active(const std::string& path) { return Find(path)->ActiveInHierarchy(); }

    // Goes through the UI service's click, so a control that refuses the click fails the test with
    // the reason given. The two frames let the effects of the click take place.
    void Press(engine::GameObject& control) {
        std::string refusal;
        ASSERT_TRUE(Runtime().Service<engine::ui::UiService>()->Click(control, refusal)) << control.Path() << " " << refusal;
        Frames(2);
    }
    void Press(const std::string& path) {
        engine::GameObject* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        Press(*object);
    }
    // A new item of the definition, taken into the hand as the hot bar does.
    game::Item& TakeInHand(const std::string& definition) {
        // The definition must load, since its prefab is used without a check. The item joins the
        // inventory before it becomes the hand item.
        auto* itemData = Runtime().Service<engine::AssetDatabase>()->Load<game::ItemData>(definition).ValueOr(nullptr);
        engine::GameObject* object = engine::Instantiate(*itemData->ItemPrefab(), {}, engine::Quaternion::Identity());
        auto& item = *object->GetComponent<game::Item>();
        item.AddToInventory();
        ThePlayer().SetHandItem(&item);
        return item;
    }
    // The player turns to look at the point.
    void Face(Vector3 point) {
        Vector3 toPoint = point - PlayerPosition();
        // Dropping the height keeps the player upright when the point is higher or lower. The
        // point must not be straight above or below, as no direction would be left.
        toPoint.y = 0;
        ThePlayer().GetTransform().SetRotation(engine::Quaternion::LookRotation(toPoint.Normalized()));
        Frames(2);
    }
    // Gives a pointer into the tree's variable, so a caller checks it for null once and then reads
    // the current value.
    template <class T>
    const T* TreeValue(const std::string& path, const char* variable) {
        return Find(path)->GetComponent<engine::BehaviorTree>()->GetVariableValue<T>(variable);
    }
};

TEST_F(NpcScenario, ALuredLeashedStrayHandedInPaysOnceAndStaysAwayUntilItsDelayHasPassed) {
    StartAt("2030-05-01T10:00:00", true);
    // Rewards are checked as a difference from this amount, so the test does not depend on how
    // many coins a new game gives.
    const int coinsBefore = ThePlayer().PrimaryCurrency();
    game::StrayPet& stray = Stray(FIRST_STRAY);

    // A treat taken in hand near it: the stray comes sniffing while the player stands still.
    PlaceAt(stray.GetTransform().Position() + Vector3{0, 0, 3.5f});
    // At 3.5 units the stray already shies away, which makes the change caused by the treat
    // visible.
    EXPECT_TRUE(stray.IsEvadingPlayer());
    TakeInHand("defs/items/dog_treat.json");
    // No frame has run since the treat was taken, so the stray must react to the change of hand
    // item itself.
    EXPECT_TRUE(stray.IsInteractingWithPlayer());
    Seconds(3);
    EXPECT_TRUE(stray.IsInteractingWithPlayer()) << "standing still keeps it lured";
    EXPECT_LT(Flat(stray.GetTransform().Position(), PlayerPosition()), 3.0f) << "it came up to the player";

    // The leash, and a tap at once.
    auto& leash = dynamic_cast<game::LeashItem&>(TakeInHand("defs/items/leash.json"));
    ThePlayer().InteractWithObject(stray);
    ASSERT_EQ(stray.PetState(), game::PetState::LEASH);
    EXPECT_EQ(leash.GetStrayPet(), &stray);
    EXPECT_TRUE(ThePlayer().PlayerNavigation()->IsShowing()) << "the arrow points at the shelter";

    // Led to the shelter's door: taken in, paid at once, the capture recorded.
    ASSERT_TRUE(WalkTo(SHELTER_DOOR + Vector3{0, 0, 3}));
    EXPECT_LT(Flat(stray.GetTransform().Position(), PlayerPosition()), 7.0f) << "the stray kept up on the leash";
    // The walk is watched for the stray becoming inactive, which is the sign that the shelter has
    // taken it.
    ASSERT_TRUE(WalkTowards(SHELTER_DOOR, [this] { return !Active(FIRST_STRAY); }));
    // Checked before the popup is touched: the 500 coins come with the hand-in, and the same sum
    // after Collect shows that they are not paid twice.
    EXPECT_EQ(ThePlayer().PrimaryCurrency(), coinsBefore + 500);
    EXPECT_EQ(leash.GetStrayPet(), nullptr);
    EXPECT_FALSE(ThePlayer().PlayerNavigation()->IsShowing());
    EXPECT_EQ(Hub().NpcController()->Sav_SpawnTime().size(), 1u);
    ASSERT_TRUE(Active("HUD/ShelterRewardPopup"));
    Press("HUD/ShelterRewardPopup/CollectButton");
    Seconds(0.5f);  // its disappear animation
    EXPECT_FALSE(Active("HUD/ShelterRewardPopup"));
    EXPECT_EQ(ThePlayer().PrimaryCurrency(), coinsBefore + 500) << "Collect pays nothing more";

    // Quit without any other save: five minutes later the first stray is still away, the coins kept.
    _app.reset();
    StartAt("2030-05-01T10:05:00", false);
    EXPECT_FALSE(Active(FIRST_STRAY));
    EXPECT_TRUE(Active("StrayPets/Stray2"));
    EXPECT_TRUE(Active("StrayPets/Stray3"));
    EXPECT_EQ(ThePlayer().PrimaryCurrency(), coinsBefore + 500);
    Hub().SaveBeforeQuit();

    // Past its ten minutes every stray is back and the capture is forgotten.
    StartAt("2030-05-01T10:11:00", false);
    // The capture happened soon after 10:00, so at 10:05 its ten minutes were still running and at
    // 10:11 they are over.
    EXPECT_TRUE(Active(FIRST_STRAY));
    EXPECT_TRUE(Hub().NpcController()->Sav_SpawnTime().empty());
    EXPECT_EQ(ThePlayer().PrimaryCurrency(), coinsBefore + 500);
}

TEST_F(NpcScenario, ResidentsWalkTheirRoutesAndGreetTheTappingPlayer) {
    StartAt("2030-05-01T10:00:00", true);
    const char* walker = "Residents/Walker";
    const Vector3 start = Find(walker)->GetTransform().Position();
    Seconds(6);
    const auto& resident = *Find(walker)->GetComponent<game::HumanNPC>();
    // Measured in a straight line from the start, so turning on the spot or trembling in place
    // does not pass.
    EXPECT_GT(Flat(Find(walker)->GetTransform().Position(), start), 3.0f) << "walking its route";
    EXPECT_GT(resident.ActualSpeed(), 0.3f);
    // An infinite speed would pass the lower bound above, so it is ruled out separately.
    EXPECT_TRUE(std::isfinite(resident.ActualSpeed()));
    // The lower bound shows that the two are not simply stacked on one spot, which would satisfy
    // the upper bound as well.
    EXPECT_GT(Flat(Find("Residents/BeachDog")->GetTransform().Position(), Find("Residents/Beachcomber")->GetTransform().Position()), 0.0f);
    EXPECT_LT(Flat(Find("Residents/BeachDog")->GetTransform().Position(), Find("Residents/Beachcomber")->GetTransform().Position()), 4.0f)
        << "the dog walks with its owner";

    PlaceAt(Find(walker)->GetTransform().Position() + Vector3{0, 0, 2.5f});
    ThePlayer().InteractWithObject(*Find(walker)->GetComponent<game::HumanNPC>());
    // A missing variable ends the test here, because the lines below dereference the pointer.
    ASSERT_NE(TreeValue<bool>(walker, "IsInteracting"), nullptr);
    EXPECT_TRUE(*TreeValue<bool>(walker, "IsInteracting"));
    Seconds(3);
    EXPECT_FALSE(*TreeValue<bool>(walker, "IsInteracting")) << "the greeting is over and the walk goes on";
}

TEST_F(NpcScenario, APetGivenAwayInTheShelterIsGoneBackInTheWorldAndAfterARestart) {
    Run({"clock 2030-05-01T10:00:00", "frames 5", "press HUD/PrivacyPopup/AcceptButton", "seconds 2", "complete-tutorial",
         "adopt 0 templates/pets/dog_beagle.json Rex", "adopt 1 templates/pets/cat.json Bella", "seconds 1"});
    Hub().LoadShelter();
    Seconds(2);
    // The records as [Rex, empty, Bella]; the screen builds its pages again when shown.
    std::vector<game::PetSave>& records = Hub().PetController()->SavedPets();
    const game::PetSave bella = records[1];
    records = {records[0], game::PetSave{}, bella};
    // Switching the screen off and on makes it read the altered records.
    Find("ShelterScreen")->SetActive(false);
    Find("ShelterScreen")->SetActive(true);
    Frames(2);
    auto& menu = *Find("ShelterScreen")->GetComponent<game::PetShelterMenu>();
    ASSERT_EQ(menu.CurrentPages().size(), 2u);
    // The pages are keyed by slot, so the gap gives keys 0 and 2. Numbering them 0 and 1 would
    // make a button act on the wrong record.
    ASSERT_EQ(menu.CurrentPages().count(0) + menu.CurrentPages().count(2), 2u) << "the pages keep their slots";
    // Both pages carry the same names: Bella's button is reached through her page.
    const auto giveAway = [&menu]() -> engine::GameObject& {
        // Looks the button up again on each call instead of keeping a reference across presses. It
        // needs the page of slot 2 and throws once that is gone.
        return menu.CurrentPages().at(2).Get()->Owner().GetTransform().Find("GiveAwayButton")->Owner();
    };

    Press(giveAway());
    Press("ShelterScreen/PetDeletePopup/Window/CancelButton");
    // Gives the popup time to close before its state is read.
    Seconds(0.5f);
    EXPECT_FALSE(Active("ShelterScreen/PetDeletePopup"));
    EXPECT_EQ(menu.CurrentPages().size(), 2u);
    EXPECT_EQ(records[2].PetName, "Bella") << "cancelled: nothing changes";

    Press(giveAway());
    Press("ShelterScreen/PetDeletePopup/Window/ConfirmButton");
    EXPECT_EQ(menu.CurrentPages().size(), 1u);
    EXPECT_TRUE(records[2].IsEmpty());
    // Slot 1 was empty before and stays so: giving away slot 2 clears that record and moves no
    // other.
    EXPECT_TRUE(records[1].IsEmpty());

    Press("ShelterScreen/CloseButton");
    Seconds(2);
    ASSERT_TRUE(InWorld()) << "the shelter is no dead end";
    game::PetController& pets = *Hub().PetController();
    // Back in the world the slots must match the records: Rex in 0, and no pet made from the empty
    // records in 1 and 2.
    ASSERT_NE(pets.PetAt(0), nullptr);
    EXPECT_EQ(pets.PetAt(0)->PetName(), "Rex");
    EXPECT_EQ(pets.PetAt(1), nullptr);
    EXPECT_EQ(pets.PetAt(2), nullptr);

    // Saves explicitly, so the restart shows that the empty slot is also kept in the file.
    Hub().SaveBeforeQuit();
    StartAt("2030-05-01T10:02:00", false);
    ASSERT_NE(Hub().PetController()->PetAt(0), nullptr);
    EXPECT_EQ(Hub().PetController()->PetAt(2), nullptr);
}

TEST_F(NpcScenario, ShopPetsKeepToTheirPensAndTheVendorToTheCounter) {
    StartAt("2030-05-01T10:00:00", true);
    Hub().LoadShopScene({0, 0, -6.6f}, true);
    Seconds(2);
    ASSERT_NE(Hub().ShopSceneManager(), nullptr);
    // Each entry is a flat box given by its centre and half its size; the height is not checked.
    const struct {
        const char* path;
        Vector3 center;
        Vector3 halfSize;
    } keepers[] = {
        {"ShopPug", {-4, 0, -2.5f}, {1.3f, 0, 0.9f}},
        {"ShopKitten", {4, 0, -2.5f}, {1.3f, 0, 0.9f}},
        {"Vendor", {0, 0, 6.3f}, {2.6f, 0, 0.5f}},
    };
    Vector3 vendorStart = Find("Vendor")->GetTransform().Position();
    float vendorWalked = 0.0f;
    for (int second = 0; second < 20; ++second) {
        Seconds(1);
        for (const auto& keeper : keepers) {
            // Taken relative to the centre, so one absolute value covers both sides. The pug, for
            // example, may be 1.3 + 0.4 = 1.7 from x = -4, that is between -5.7 and -2.3.
            const Vector3 at = Find(keeper.path)->GetTransform().Position() - keeper.center;
            // The agent's radius may take it a little past the drawn box.
            EXPECT_LE(std::fabs(at.x), keeper.halfSize.x + 0.4f) << keeper.path << " after " << second << " s";
            EXPECT_LE(std::fabs(at.z), keeper.halfSize.z + 0.4f) << keeper.path << " after " << second << " s";
        }
        // Keeps the greatest distance from the start, so a vendor who has walked back by the last
        // second still counts as having moved.
        vendorWalked = std::max(vendorWalked, Flat(Find("Vendor")->GetTransform().Position(), vendorStart));
    }
    EXPECT_GT(vendorWalked, 1.0f) << "the vendor walks along the counter";
}

// Pictures of the neighbourhood's people and animals and of the shelter, to look at.
class NpcScreenshotScenario : public NpcScenario {
protected:
    void Screenshot(const std::string& name) {
        const std::string path = (std::filesystem::path(testing::TempDir()) / name).string();
        // Built by hand just before the picture, so that it shows the interface as it stands now.
        Runtime().Service<engine::ui::UiService>()->BuildDrawList();
        EXPECT_EQ(Runtime().Service<engine::RenderService>()->Screenshot(path), "");
        std::cout << "screenshot " << path << "\n";
    }
    // The offset is added to the target's position, and the player then turns to face it. The
    // position is read once, so a walking target may have moved slightly by the time of the
    // picture.
    void LookAt(const std::string& path, Vector3 from, const std::string& name) {
        const Vector3 target = Find(path)->GetTransform().Position();
        PlaceAt(target + from);
        Face(target);
        Screenshot(name);
    }
};

TEST_F(NpcScreenshotScenario, TheNeighbourhoodsPeopleAndAnimals) {
    StartAt("2030-05-01T10:00:00", true);
    Seconds(3);
    LookAt("Residents/Walker", {0, 0, 4}, "npc_resident.png");
    LookAt("Residents/Beachcomber", {-4, 0, 1}, "npc_beach.png");
    LookAt("StrayPets/Stray2", {0, 0, 3}, "npc_stray.png");
    LookAt("WildParrots/WildParrotA", {3, 0, 0}, "npc_parrots.png");
    LookAt("PoodleFamily/MrPoodle", {0, 0, -7}, "npc_poodle_family.png");
    LookAt("Environment/AnimalShelter/ShelterDoor", {-3, 0, 8}, "npc_shelter_outside.png");
    PlaceAt({-9, 0, -4});
    Face({0, 0, 8});
    Screenshot("npc_house_front.png");
    Hub().LoadShelter();
    Seconds(2);
    Screenshot("npc_shelter.png");
}

}  // namespace
