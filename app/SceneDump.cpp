#include "app/SceneDump.h"

#include "app/Application.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/content/TypeRegistry.h"
#include "engine/object/Component.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/world/Player.h"
#include "game/world/items/Item.h"
#include "platform/Platform.h"

#include <nlohmann/json.hpp>

#include <typeinfo>

namespace app {
namespace {

using Json = nlohmann::ordered_json;

std::string TypeName(const engine::Component& component) {
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().TypeOf(component);
    return type ? type->name : typeid(component).name();
}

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
    return Json{{"position", {position.x, position.y, position.z}},
                {"coins", player->PrimaryCurrency()},
                {"diamonds", player->SecondaryCurrency()},
                {"handItem", hand ? Json(hand->Owner().Name()) : Json(nullptr)}};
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
              {"scenes", scenes}};
    return dump.dump(2);
}

}  // namespace app
