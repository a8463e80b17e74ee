/*
 * Builds a JSON snapshot of the running game for reading or comparing outside it. DumpGame is the
 * entry: it walks each loaded scene from its roots, with DumpObject recursing through the
 * children, and adds the player and the pets from their own singletons. Missing things are written
 * as null or as an empty array rather than treated as errors, so a dump can be taken with no
 * player or pet registry. The ordered JSON type keeps keys in the order they are inserted, so the
 * order of the code is the order of the output.
 */
#include "app/SceneDump.h"

#include "app/Application.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/content/TypeRegistry.h"
#include "engine/object/Component.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/bt/BehaviorTree.h"
#include "game/core/GameManager.h"
#include "game/pets/Pet.h"
#include "game/pets/PetController.h"
#include "game/world/Player.h"
#include "game/world/items/Item.h"
#include "platform/Platform.h"

#include <nlohmann/json.hpp>

#include <typeinfo>

namespace app {
namespace {

using Json = nlohmann::ordered_json;

// Prefers the registered name; a component type without one falls back to the name typeid gives,
// whose spelling depends on the compiler, so don't compare such names across platforms.
std::string TypeName(const engine::Component& component) {
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().TypeOf(component);
    return type ? type->name : typeid(component).name();
}

// Recurses depth first, so the children's JSON is complete before this object's is assembled.
// Inactive objects are not skipped here: their state is written in the two active flags.
Json DumpObject(const engine::GameObject& object) {
    Json components = Json::array();
    for (const auto& c : object.Components()) components.push_back(TypeName(*c));
    Json children = Json::array();
    for (const engine::Transform* child : object.GetTransform().Children()) children.push_back(DumpObject(child->Owner()));
    Json dumped{{"name", object.Name()},
                {"active", object.ActiveSelf()},
                {"activeInHierarchy", object.ActiveInHierarchy()},
                {"components", components}};
    // What each animal's tree is doing: its running branches and its variables.
    const std::vector<engine::BehaviorTree*> trees = object.GetComponents<engine::BehaviorTree>();
    // The key is left out altogether when the object has no tree, so readers must not expect it on
    // every object.
    if (!trees.empty()) {
        Json dumpedTrees = Json::array();
        for (const engine::BehaviorTree* tree : trees) dumpedTrees.push_back(tree->Dump());
        dumped["behaviourTrees"] = dumpedTrees;
    }
    dumped["children"] = children;
    return dumped;
}

// Where the player stands, its coins and diamonds and what it holds; null without a player.
Json DumpPlayer() {
    const game::Player* player = game::Player::Instance();
    if (!player) return nullptr;
    const engine::Vector3 position = player->GetTransform().Position();
    const game::Item* hand = player->HandItem();
    // The JSON library reads a braced list as an object only if each element is a pair starting
    // with a string; the three coordinates therefore become an array. Both branches of handItem
    // are wrapped in Json so that the conditional has one type.
    return Json{{"position", {position.x, position.y, position.z}},
                {"coins", player->PrimaryCurrency()},
                {"diamonds", player->SecondaryCurrency()},
                {"handItem", hand ? Json(hand->Owner().Name()) : Json(nullptr)}};
}

// A value outside the four species gives "none" instead of failing the dump.
const char* PetTypeName(game::PetType type) {
    switch (type) {
        case game::PetType::DOG: return "dog";
        case game::PetType::CAT: return "cat";
        case game::PetType::HAMSTER: return "hamster";
        case game::PetType::PARROT: return "parrot";
        default: return "none";
    }
}

// One line per pet slot: null for an empty slot (and for every slot outside the world scene).
Json DumpPet(const game::Pet* pet, size_t slot) {
    // Only an empty slot has the "pet" key; a filled one is recognised by its "species" and other
    // fields.
    if (!pet) return Json{{"slot", slot}, {"pet", nullptr}};
    const engine::Vector3 position = pet->GetTransform().Position();
    const engine::BehaviorTree* tree = pet->BehaviorTree();
    // The state is written as the enum's number, so reordering that enum changes the output. A pet
    // without a tree gets an empty activeBranch array.
    return Json{{"slot", slot},
                {"species", PetTypeName(pet->PetType())},
                {"name", pet->PetName()},
                {"level", pet->Level()},
                {"experience", pet->Experience()},
                {"food", pet->Food()},
                {"energy", pet->Energy()},
                {"state", static_cast<int>(pet->PetState())},
                {"colorVariation", pet->ColorVariation()},
                {"speed", pet->ActualSpeed()},
                {"position", {position.x, position.y, position.z}},
                {"activeBranch", tree ? tree->Dump()["activeBranch"] : Json::array()}};
}

// The position in the registry's list is the slot number, so empty slots are kept in the output
// instead of being skipped. With no registry the result is an empty array, not null.
Json DumpPets() {
    const game::GameManager* hub = game::GameManager::Instance();
    const game::PetController* registry = hub ? hub->PetController() : nullptr;
    Json pets = Json::array();
    if (!registry) return pets;
    const std::vector<game::Pet*> slots = registry->Pets();
    for (size_t i = 0; i < slots.size(); ++i) pets.push_back(DumpPet(slots[i], i));
    return pets;
}

}  // namespace

std::string DumpGame(Application& app) {
    engine::Runtime& runtime = app.Runtime();
    Json scenes = Json::array();
    for (const engine::Scene* scene : runtime.Scenes().LoadedScenes()) {
        Json objects = Json::array();
        for (const engine::GameObject* root : scene->Roots()) objects.push_back(DumpObject(*root));
        scenes.push_back(Json{{"name", scene->Name()}, {"objects", objects}});
    }
    Json dump{{"frame", app.FramesRun()},
              {"clock", app.Platform().WallClock().Now().ToString()},
              {"player", DumpPlayer()},
              {"pets", DumpPets()},
              {"scenes", scenes}};
    return dump.dump(2);
}

}  // namespace app
