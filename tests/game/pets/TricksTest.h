/*
 * Provides the fixture for trick tests, in which the test and not an animation ends a trick.
 * AwakeDog adopts a pet, puts it on the trick tree and lets it start; a test then performs a Trick
 * and runs frames until the tree holds its TrickDone callback. Complete calls that callback, so it
 * must come after those frames, or its assertion fails.
 */
#pragma once

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/BehaviorTreeAsset.h"
#include "engine/bt/RegisterVariableType.h"
#include "engine/content/SceneBuilder.h"
#include "engine/physics/Collider.h"
#include "game/pets/tricks/PetAction.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemData.h"
#include "tests/game/pets/PetsTest.h"

#include <span>
#include <string>

namespace pets_test {

// A pet whose tree only takes tricks in and holds the completion callback, so a test decides
// when (and whether) the animation is done.
class TricksTest : public PetsTest {
protected:
    static constexpr const char* TRICK_TREE = "../tests/fixtures/content/trees/tricks_pet.json";

    // A dog awake on the trick tree, at the level of the given experience.
    game::Pet& AwakeDog(int slot, float experience = 0.0f) {
        game::Pet& pet = Adopt(slot, LABRADOR, "Dog" + std::to_string(slot));
        // Guarded because a test may wake several dogs, and the tutorial needs completing only for
        // the first.
        if (!IsCompleted()) CompleteTutorial();
        // Registered before the tree is loaded and enabled, so PetState variables can be known by
        // then.
        engine::RegisterVariableType<game::PetState>("SharedPetState");
        auto* tree = Rt().Service<engine::AssetDatabase>()->Load<engine::BehaviorTreeAsset>(TRICK_TREE).ValueOr(nullptr);
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_NE(tree, nullptr);
        pet.BehaviorTree()->SetAsset(tree);
        pet.BehaviorTree()->EnableBehavior();
        pet.SetExperience(experience);
        pet.UpdateAdult();
        Frames(2);
        return pet;
    }
    const game::PetAction& Trick(const std::string& name) {
        // The name is the bare file name: "dog_jump" loads defs/tricks/dog_jump.json, which must
        // exist.
        return *Rt().Service<engine::AssetDatabase>()->Load<game::PetAction>("defs/tricks/" + name + ".json").ValueOr(nullptr);
    }
    game::InventoryController& Inventory() { return *Hub().InventoryController(); }
    const game::ItemData& Data(const std::string& path) {
        return *Rt().Service<engine::AssetDatabase>()->Load<game::ItemData>(path).ValueOr(nullptr);
    }
    void Give(const std::string& itemDataPath) {
        engine::GameObject* made =
            engine::Instantiate(*Data(itemDataPath).ItemPrefab());
        // A failed assertion leaves only Give; the calling test carries on.
        ASSERT_NE(made, nullptr);
        Inventory().AddItem(*made->GetComponent<game::Item>());
    }
    static bool Tappable(const game::Pet& pet) { return pet.Owner().GetComponent<engine::Collider>()->Enabled(); }
    // The tree reports the animation done.
    static void Complete(const game::Pet& pet) {
        const engine::TreeCallback* done = pet.BehaviorTree()->GetVariableValue<engine::TreeCallback>("TrickDone");
        // Both parts matter: the variable must exist and the callback in it must be set before it
        // can be called.
        ASSERT_TRUE(done && *done) << "the tree holds no completion";
        (*done)(std::span<const std::any>());
    }

private:
    bool IsCompleted() { return Hub().TutorialManager()->IsCompleted(); }
};

}  // namespace pets_test
