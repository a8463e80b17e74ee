#pragma once

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/BehaviorTreeAsset.h"
#include "engine/bt/RegisterVariableType.h"
#include "engine/content/SceneBuilder.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "game/pets/PetInteraction.h"
#include "game/pets/tricks/PetAction.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemData.h"
#include "tests/game/pets/PetsTest.h"

#include <span>
#include <string>

namespace pets_test {

// Pets awake on a tree that does nothing of its own: it holds the variables the pets' rules write
// and takes tricks in, keeping the completion callback, so a test decides when (and whether) the
// animation is done.
class AwakePetsTest : public PetsTest {
protected:
    static constexpr const char* RULES_TREE = "../tests/fixtures/content/trees/pet_rules.json";

    // A pet awake on the rules tree, at the level of the given experience, its contact trigger off.
    game::Pet& AwakePet(int slot, const std::string& prefab, float experience = 0.0f) {
        game::Pet& pet = Adopt(slot, prefab, "Pet" + std::to_string(slot));
        if (!IsCompleted()) CompleteTutorial();
        engine::RegisterVariableType<game::PetState>("SharedPetState");
        auto* tree = Rt().Service<engine::AssetDatabase>()->Load<engine::BehaviorTreeAsset>(RULES_TREE).ValueOr(nullptr);
        EXPECT_NE(tree, nullptr);
        pet.BehaviorTree()->SetAsset(tree);
        pet.BehaviorTree()->EnableBehavior();
        pet.SetExperience(experience);
        pet.UpdateAdult();
        // Meetings come from the test alone, not from pets that happen to stand close.
        game::PetInteraction* trigger = pet.Owner().GetComponentInChildren<game::PetInteraction>(true);
        if (trigger) trigger->Owner().SetActive(false);
        Frames(2);
        pet.StopPetInteraction();
        return pet;
    }
    game::Pet& AwakeDog(int slot, float experience = 0.0f) { return AwakePet(slot, LABRADOR, experience); }
    template <class T>
    T Variable(const game::Pet& pet, const char* name) {
        const T* value = pet.BehaviorTree()->GetVariableValue<T>(name);
        EXPECT_NE(value, nullptr) << name;
        return value ? *value : T();
    }
    // Seeds the random source so that its next draw is below the probability, or not.
    void NextDraw(bool below, float probability) {
        for (uint64_t seed = 1;; ++seed) {
            engine::Random probe(seed);
            if ((probe.Value() < probability) != below) continue;
            Rt().GetRandom().SetSeed(seed);
            return;
        }
    }
    const game::PetAction& Trick(const std::string& name) {
        return *Rt().Service<engine::AssetDatabase>()->Load<game::PetAction>("defs/tricks/" + name + ".json").ValueOr(nullptr);
    }
    game::InventoryController& Inventory() { return *Hub().InventoryController(); }
    const game::ItemData& Data(const std::string& path) {
        return *Rt().Service<engine::AssetDatabase>()->Load<game::ItemData>(path).ValueOr(nullptr);
    }
    void Give(const std::string& itemDataPath) {
        engine::GameObject* made =
            engine::Instantiate(*Data(itemDataPath).ItemPrefab());
        ASSERT_NE(made, nullptr);
        Inventory().AddItem(*made->GetComponent<game::Item>());
    }
    static bool Tappable(const game::Pet& pet) { return pet.Owner().GetComponent<engine::Collider>()->Enabled(); }
    // The tree reports the animation done.
    static void Complete(const game::Pet& pet) {
        const engine::TreeCallback* done = pet.BehaviorTree()->GetVariableValue<engine::TreeCallback>("TrickDone");
        ASSERT_TRUE(done && *done) << "the tree holds no completion";
        (*done)(std::span<const std::any>());
    }

private:
    bool IsCompleted() { return Hub().TutorialManager()->IsCompleted(); }
};

}  // namespace pets_test
