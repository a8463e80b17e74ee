/*
 * Gives the species tests a shared fixture on top of the pets fixture, with template paths, ways
 * to put items into the world or the player's hand, and short reads of a pet's state. Items pass
 * through the same calls as in play: they are instantiated under the furniture container and
 * placed down, and an item for the hand is then picked up as well.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/content/SceneBuilder.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "game/pets/Hamster.h"
#include "game/world/Player.h"
#include "tests/game/pets/PetsTest.h"

#include <string>

namespace species_test {

inline constexpr const char* CAGE = "templates/items/hamster_cage.json";
inline constexpr const char* BALL = "templates/items/hamster_ball.json";
inline constexpr const char* HAMSTER_FOOD_BAG = "templates/items/hamster_food_bag.json";
inline constexpr const char* DOG_FOOD_BAG = "templates/items/dog_food_bag.json";
inline constexpr const char* PARROT = "templates/pets/parrot.json";

// The shipped game in the world, with helpers to put items down and hand them to the player.
class SpeciesTest : public pets_test::PetsTest {
protected:
    template <class T>
    T& Spawn(const std::string& prefab, engine::Vector3 at) {
        engine::GameObject* made =
            engine::Instantiate(Prefab(prefab), at, engine::Quaternion::Identity(), Hub().FurnitureContainer());
        T* item = made ? made->GetComponent<T>() : nullptr;
        EXPECT_NE(item, nullptr) << prefab;
        // Placing comes after the item is in the world at its position, so a test receives it as a
        // placed item.
        item->PlaceDown();
        return *item;
    }
    // An item straight into the inventory and the player's hand.
    template <class T>
    T& InHand(const std::string& prefab) {
        T& item = Spawn<T>(prefab, Player().GetTransform().Position());
        // The pickup puts the item into the inventory first; only then is it made the hand item.
        item.Pickup(Player());
        Player().SetHandItem(&item);
        return item;
    }
    game::Player& Player() { return *game::Player::Instance(); }

    game::Hamster& AdoptHamster(int slot = 0) {
        auto& hamster = static_cast<game::Hamster&>(Adopt(slot, pets_test::HAMSTER));
        // The tutorial is completed before the check, which makes sure that the behavior has
        // started when a test begins.
        CompleteTutorial();
        EXPECT_TRUE(hamster.IsBehaviorStarted());
        return hamster;
    }
    // Leaves the pet's needs to the code alone: its tree no longer changes its posture.
    static void StopTree(game::Pet& pet) { pet.BehaviorTree()->DisableBehavior(); }

    // A pet without a sphere collider counts as not tappable, the same as one whose collider is
    // off.
    static bool IsTappable(const game::PetBase& pet) {
        const auto* collider = pet.GetGameObject().GetComponent<engine::SphereCollider>();
        return collider && collider->Enabled();
    }
    // A variable that does not exist reads as false, so a misspelled name also passes an
    // EXPECT_FALSE.
    static bool TreeBool(const game::PetBase& pet, const char* name) {
        const bool* value = pet.BehaviorTree()->GetVariableValue<bool>(name);
        return value && *value;
    }
};

}  // namespace species_test
