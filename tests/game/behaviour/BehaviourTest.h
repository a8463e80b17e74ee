#pragma once

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/BehaviorTreeAsset.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/ContentError.h"
#include "engine/content/LoadContext.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Transform.h"
#include "engine/content/SceneBuilder.h"
#include "game/pets/Hamster.h"
#include "game/pets/Pet.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemController.h"
#include "game/world/items/ItemData.h"
#include "game/world/items/hamster/HamsterCage.h"
#include "tests/game/pets/PetsTest.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace behaviour_test {

inline constexpr const char* DOG_BOWL = "defs/items/dog_food_bowl.json";
inline constexpr const char* TREAT = "defs/items/dog_treat.json";
inline constexpr const char* BALL = "defs/items/rubber_ball.json";

// The shipped world with the tutorial done: adopted pets live, and a test may hand a pet a small
// tree of its own, written in the test, in place of its species' tree.
class BehaviourTest : public pets_test::PetsTest {
protected:
    static constexpr const char* PET_VARIABLES =
        R"([{"name": "Pet", "type": "SharedPet"}, {"name": "Player", "type": "SharedTransform"},
            {"name": "ItemController", "type": "SharedItemController"}, {"name": "Speed", "type": "SharedFloat"},
            {"name": "WalkSpeed", "type": "SharedFloat"}, {"name": "IsPuppy", "type": "SharedBool"},
            {"name": "Tiredness", "type": "SharedFloat"}, {"name": "Hungry", "type": "SharedFloat"},
            {"name": "TotalEnergy", "type": "SharedFloat"}, {"name": "CriticalHungry", "type": "SharedFloat"},
            {"name": "MediumHungry", "type": "SharedFloat"}, {"name": "CriticalTiredness", "type": "SharedFloat"},
            {"name": "MediumTiredness", "type": "SharedFloat"})";

    BehaviourTest() { CompleteTutorial(); }

    // A tree of these variables (those the pet writes every frame come with them) and this root, or a
    // failed expectation with the loader's message.
    engine::BehaviorTreeAsset* Tree(const std::string& root, const std::string& variables = "") {
        const std::string list = std::string(PET_VARIABLES) + (variables.empty() ? "" : ", " + variables) + "]";
        const auto document = nlohmann::json::parse(
            R"({"format": 1, "type": "BehaviorTreeAsset", "variables": )" + list + R"(, "root": )" + root + "}");
        auto tree = std::make_unique<engine::BehaviorTreeAsset>();
        engine::LoadContext ctx("trees/test.json", Rt().Service<engine::AssetDatabase>());
        try {
            tree->ReadContent(document, ctx);
            tree->Validate(ctx);
        } catch (const engine::ContentError& e) {
            ADD_FAILURE() << e.what();
            return nullptr;
        }
        _trees.push_back(std::move(tree));
        return _trees.back().get();
    }
    // The pet runs the tree from now on (its start writes the pet's variables into it).
    engine::BehaviorTree& Give(game::Pet& pet, engine::BehaviorTreeAsset* tree) {
        engine::BehaviorTree& component = *pet.BehaviorTree();
        component.SetAsset(tree);
        component.EnableBehavior();
        return component;
    }
    // The pet stands still for a second on a tree that does nothing, so it is at rest.
    void Settle(game::Pet& pet) {
        Give(pet, Tree(R"({"type": "Idle"})"));
        Seconds(1.0f);
    }
    // Puts the pet down at the point of the mesh nearest the point.
    void Place(game::Pet& pet, engine::Vector3 point) {
        const engine::Vector3 spot = OnMesh(point);
        pet.GetTransform().SetPosition(spot);
        pet.NavMeshAgent()->Warp(spot);
        Frames(1);
    }
    std::string Branch(const game::Pet& pet) const { return pet.BehaviorTree()->Dump()["activeBranch"].dump(); }

    // A marker object at a world position, for tasks that take a target.
    engine::GameObject& Marker(engine::Vector3 position, const std::string& name = "Marker") {
        engine::GameObject& object = Rt().CreateObject(name);
        object.GetTransform().SetPosition(position);
        return object;
    }
    // An item of the definition at a point of the mesh near the position, known to the registry
    // as pet furniture or as a pet item. Furniture comes full (a bowl with all its portions).
    game::Item& PetFurniture(const std::string& path, engine::Vector3 near) { return Spawn(path, near, true); }
    game::Item& PetItem(const std::string& path, engine::Vector3 near) { return Spawn(path, near, false); }
    game::ItemController& Items() { return *Hub().ItemController(); }
    // A cage beside the hamster, and the hamster moved in through its open door.
    game::HamsterCage& MoveIntoACage(game::Hamster& hamster) {
        auto& cage = static_cast<game::HamsterCage&>(
            PetFurniture("defs/items/hamster_cage.json", hamster.GetTransform().Position() + engine::Vector3{2, 0, 0}));
        if (!cage.IsCageOpened()) cage.OpenCloseCage();
        hamster.GetTransform().SetPosition(cage.GetTransform().Position());
        cage.Use(hamster);
        return cage;
    }

    static engine::Vector3 OnMesh(engine::Vector3 point) {
        const auto hit = engine::NavMesh::SamplePosition(point, 2.0f);
        return hit ? hit->position : point;
    }
    static float Flat(engine::Vector3 a, engine::Vector3 b) {
        return engine::Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
    }

private:
    game::Item& Spawn(const std::string& path, engine::Vector3 near, bool furniture) {
        auto* itemData = Rt().Service<engine::AssetDatabase>()->Load<game::ItemData>(path).ValueOr(nullptr);
        EXPECT_NE(itemData, nullptr) << path;
        engine::GameObject* object = engine::Instantiate(*itemData->ItemPrefab(), OnMesh(near), engine::Quaternion::Identity());
        game::Item& item = *object->GetComponent<game::Item>();
        if (furniture) {
            item.SetCurrentAmount(item.MaxAmount());
            Items().AddPetFurniture(item);
        } else {
            Items().AddPetItem(item);
        }
        return item;
    }

    std::vector<std::unique_ptr<engine::BehaviorTreeAsset>> _trees;
};

}  // namespace behaviour_test
