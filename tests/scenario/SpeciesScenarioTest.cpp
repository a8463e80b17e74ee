/*
 * Puts a hamster, a parrot and a dog through what sets each species apart, takes a picture of each
 * scene, and checks that a restart restores them with their things. The test mostly calls game
 * objects directly instead of pressing buttons: Spawn places an item in the world, InHand gives
 * one to the player, and Seconds lets the game act on it. The steps build on one another, since
 * the amount left in the cage and the dog's place at sea are compared again after the second Run.
 * References to pets and items hold only until then.
 */
#include "app/Application.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/pets/FlyMovement.h"
#include "game/pets/Hamster.h"
#include "game/pets/Parrot.h"
#include "game/pets/PetController.h"
#include "game/pets/presentation/ParticleController.h"
#include "game/world/Player.h"
#include "game/world/items/ItemController.h"
#include "game/world/items/ItemData.h"
#include "game/world/items/Poop.h"
#include "game/world/items/hamster/HamsterBall.h"
#include "game/world/items/hamster/HamsterCage.h"
#include "game/world/items/hamster/HamsterCageItem.h"
#include "tests/support/ShippedGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr const char* ACCEPT = "press HUD/PrivacyPopup/AcceptButton";
// Written under the build folder, for a person to look at.
constexpr const char* CAGE_SHOT = BW_BUILD_DIR "/hamster_cage.png";
constexpr const char* FLIGHT_SHOT = BW_BUILD_DIR "/parrot_flight.png";
constexpr const char* SWIM_SHOT = BW_BUILD_DIR "/dog_swim.png";

const engine::Vector3 OPEN_SEA{51.0f, 0.04f, 8.0f};

class SpeciesScenario : public testing_support::ShippedGameScenario {
protected:
    engine::Runtime& Rt() { return _app->Runtime(); }
    static game::GameManager& Hub() { return *game::GameManager::Instance(); }
    static game::Player& Player() { return *game::Player::Instance(); }
    // The slot must hold a pet of type T: for another species the cast gives null, and the result
    // is dereferenced at once.
    template <class T>
    static T& PetIn(int slot) {
        return *dynamic_cast<T*>(Hub().PetController()->PetAt(slot));
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f)); }

    template <class T>
    T& Spawn(const std::string& prefab, engine::Vector3 at) {
        // A prefab that fails to load becomes null and is dereferenced on the next line, so the
        // path must be right and the prefab must carry a T.
        const engine::Template* source = Rt().Service<engine::AssetDatabase>()->Load<engine::Template>(prefab).ValueOr(nullptr);
        engine::GameObject* made = engine::Instantiate(*source, at, engine::Quaternion::Identity(), Hub().FurnitureContainer());
        T& item = *made->GetComponent<T>();
        // Placed down like furniture a player has set, under the furniture container, so the item
        // is ready for use as soon as this returns.
        item.PlaceDown();
        return item;
    }
    template <class T>
    T& InHand(const std::string& prefab) {
        // Made at the player's feet, then picked up, then set as the hand item. The later
        // WorldInteract calls depend on what the hand holds.
        T& item = Spawn<T>(prefab, Player().GetTransform().Position());
        item.Pickup(Player());
        Player().SetHandItem(&item);
        return item;
    }
    // A picture from a camera standing at `from` looking at `at`; the player's view comes back after.
    void Shoot(const std::string& path, engine::Vector3 from, engine::Vector3 at) {
        engine::Transform& camera = Player().Camera()->GetTransform();
        // The local pose is kept and restored, while the picture is taken from a world pose; this
        // puts the camera back in place relative to its parent. No frame runs in between, so the
        // game never updates with the camera moved.
        const engine::Vector3 position = camera.LocalPosition();
        const engine::Quaternion rotation = camera.LocalRotation();
        camera.SetPosition(from);
        camera.SetRotation(engine::Quaternion::LookRotation(at - from));
        // The call returns an error text, and an empty one means the picture was written.
        EXPECT_EQ(Rt().Service<engine::RenderService>()->Screenshot(path), "") << path;
        camera.SetLocalPosition(position);
        camera.SetLocalRotation(rotation);
    }
};

TEST_F(SpeciesScenario, AHamsterParrotAndDogLiveTheirOwnWaysAndComeBackAfterARestartInScreenshots) {
    // The slot numbers here are the ones used below: 0 the hamster, 1 the parrot, 2 the dog.
    Run({"frames 5", ACCEPT, "seconds 2", "adopt 0 templates/pets/hamster.json Nibbles 1",
         "adopt 1 templates/pets/parrot.json Kiwi", "adopt 2 templates/pets/dog_labrador.json Rex", "complete-tutorial",
         "seconds 1"});
    auto& hamster = PetIn<game::Hamster>(0);
    auto& parrot = PetIn<game::Parrot>(1);
    game::Pet& dog = *Hub().PetController()->PetAt(2);

    // The cage: a hamster moves in through the open door, runs in the wheel, drinks, and leaves.
    const engine::Vector3 cageAt = hamster.GetTransform().Position() + engine::Vector3(2.5f, 0.0f, 1.0f);
    auto& cage = Spawn<game::HamsterCage>("templates/items/hamster_cage.json", cageAt);
    auto& bag = InHand<game::Item>("templates/items/hamster_food_bag.json");
    // The bag in the hand holds 3, and interacting with the cage moves all of it into the cage's
    // store.
    bag.SetCurrentAmount(3);
    cage.WorldInteract(Player());
    EXPECT_EQ(cage.CurrentAmount(), 3);
    // The same call opens and closes, so its calls must stay in step: open for the hamster to
    // enter, closed for the picture, open again afterwards.
    cage.OpenCloseCage();
    // The hamster is set down at the cage first, so the test doesn't depend on it finding its way
    // there.
    hamster.NavMeshAgent()->Warp(cageAt);
    cage.Use(hamster);
    Seconds(2.0f);
    ASSERT_EQ(hamster.CurrentHamsterCage(), &cage);
    EXPECT_TRUE(hamster.NavMeshAgent()->IsOnNavMesh()) << "on the cage's own mesh";
    EXPECT_LT((hamster.GetTransform().Position() - cageAt).Magnitude(), 0.45f) << "it stays inside";

    game::HamsterCageItem& wheel = *cage.GetItemByType(game::HamsterCageItemType::WHEEL);
    // Read before the wheel is used, as the run has to earn at least 10 on top of whatever the
    // hamster already had.
    const float experience = hamster.Experience();
    wheel.Use(hamster);
    Seconds(3.0f);
    cage.OpenCloseCage();
    Shoot(CAGE_SHOT, cageAt + engine::Vector3(0.0f, 0.75f, 1.1f), cageAt + engine::Vector3(0.0f, 0.15f, 0.0f));
    cage.OpenCloseCage();
    wheel.CancelUse(hamster);
    EXPECT_GE(hamster.Experience(), experience + 10.0f);

    // Food is lowered to 20 so that there is room for it to rise. The bottle must raise it and
    // take from the cage's store, which drops below 3.
    hamster.SetFood(20.0f);
    cage.GetItemByType(game::HamsterCageItemType::BOTTLE)->Use(hamster);
    EXPECT_GT(hamster.Food(), 20.0f);
    EXPECT_LT(cage.CurrentAmount(), 3);
    cage.GetItemByType(game::HamsterCageItemType::BOTTLE)->CancelUse(hamster);
    // Read after the last use of the bottle, because this is the amount the restored cage must
    // show.
    const int stored = cage.CurrentAmount();
    cage.GetItemByType(game::HamsterCageItemType::EXIT)->Use(hamster);
    EXPECT_EQ(hamster.CurrentHamsterCage(), nullptr);

    // Outside it rolls in its ball.
    auto& ball = InHand<game::HamsterBall>("templates/items/hamster_ball.json");
    hamster.WorldInteract(Player());
    ASSERT_TRUE(hamster.InsideBall());
    Seconds(5.0f);
    // After five seconds of rolling, the ball and the hamster must still be in one place, within
    // 0.2 units.
    EXPECT_LT((ball.GetTransform().Position() - hamster.GetTransform().Position()).Magnitude(), 0.2f);

    // The parrot flies, lands when told, and hands over the poop it carried.
    Seconds(2.0f);
    // The base offset lifts the agent above the navigation mesh, so it serves as the flying
    // height.
    EXPECT_GT(parrot.NavMeshAgent()->BaseOffset(), 0.7f);
    Shoot(FLIGHT_SHOT, parrot.GetTransform().Position() + engine::Vector3(1.0f, 0.1f, 1.0f), parrot.GetTransform().Position() + engine::Vector3(0.0f, -0.4f, 0.0f));
    parrot.FlyMovement()->SetFlying(false);
    // Landing isn't immediate: the parrot gets two seconds to come down before it is checked.
    Seconds(2.0f);
    EXPECT_TRUE(parrot.FlyMovement()->IsLanded());
    auto& poop = Spawn<game::Poop>("templates/items/small_poop.json", parrot.GetTransform().Position());
    // The poop is first used by the parrot and then put in its paws; the player's interaction
    // takes it from there and switches the object off.
    poop.Use(parrot);
    parrot.SetPawsPoop(&poop);
    parrot.WorldInteract(Player());
    EXPECT_FALSE(poop.GetGameObject().ActiveSelf()) << "the player collected it";

    // The dog swims out at sea.
    dog.NavMeshAgent()->Warp(OPEN_SEA);
    Seconds(1.5f);
    EXPECT_TRUE(dog.IsInsideWater());
    EXPECT_TRUE(dog.IsSwimming());
    dog.ParticleController()->ShowParticle(game::ParticleType::PET_LOVE);
    // A short wait lets the particles appear before the picture is taken.
    Seconds(0.3f);
    Shoot(SWIM_SHOT, dog.GetTransform().Position() + engine::Vector3(-2.5f, 1.2f, 0.5f), dog.GetTransform().Position() + engine::Vector3(0.0f, 0.2f, 0.0f));
    EXPECT_TRUE(std::filesystem::exists(CAGE_SHOT));
    EXPECT_TRUE(std::filesystem::exists(FLIGHT_SHOT));
    EXPECT_TRUE(std::filesystem::exists(SWIM_SHOT));

    // A restart brings back the three, the cage with its store and the one ball.
    const std::string cageGuid = cage.ItemData()->ItemGuid();
    // The guids are copied as strings, since the cage and the ball don't outlive this run.
    const std::string ballGuid = ball.ItemData()->ItemGuid();
    // Saves while the dog is at sea and the ball is out, so that this is the state the next run
    // loads.
    Hub().SaveBeforeQuit();
    Run({"frames 5", "seconds 2", "complete-tutorial", "seconds 1"});
    ASSERT_NE(Hub().PetController()->PetAt(0), nullptr);
    EXPECT_EQ(Hub().PetController()->PetAt(0)->PetName(), "Nibbles");
    EXPECT_NE(dynamic_cast<game::Parrot*>(Hub().PetController()->PetAt(1)), nullptr);
    EXPECT_EQ(Hub().PetController()->PetAt(2)->PetName(), "Rex");
    // The store starts at -1, so a cage missing from the save can't pass for an empty one.
    // Counting the matches also catches an item that was saved twice.
    int cages = 0, balls = 0, store = -1;
    for (const game::ItemDataSave& saved : Hub().ItemController()->SavPetFurniture()) {
        if (saved.ItemGuid != cageGuid) continue;
        ++cages;
        store = saved.CurrentAmount;
    }
    // The ball is looked for among the player's items, not with the pet furniture where the cage
    // is saved.
    for (const game::ItemDataSave& saved : Hub().ItemController()->SavPlayerItems()) balls += saved.ItemGuid == ballGuid ? 1 : 0;
    EXPECT_EQ(cages, 1);
    EXPECT_EQ(store, stored);
    EXPECT_EQ(balls, 1);
    Seconds(2.0f);
    game::Pet& back = *Hub().PetController()->PetAt(2);
    EXPECT_TRUE(back.IsInsideWater()) << "the dog comes back in the sea";
}

}  // namespace
