/*
 * Walks the shipped item templates and checks that a kind built on a known family template comes
 * out as the C++ class paired with that family. The link runs from the JSON file's object.template
 * path, through that path's bare file name, to an entry in FAMILY_CLASSES. The same file is then
 * instantiated under the world's items container, and the runtime class of its Item component is
 * compared with the entry. Files whose template has no entry are passed over, so a new family goes
 * untested until it is added to the map.
 */
#include "game/world/doors/LeashItem.h"
#include "game/world/items/HouseFurniture.h"
#include "game/world/items/PetItem.h"
#include "game/world/items/Poop.h"
#include "game/world/items/ThrowableItem.h"
#include "game/world/items/feeding/CatClimber.h"
#include "game/world/items/feeding/DogBed.h"
#include "game/world/items/feeding/FoodBag.h"
#include "game/world/items/feeding/FoodBowl.h"
#include "game/world/items/poop/CatLitter.h"
#include "game/world/items/poop/LitterBag.h"
#include "game/world/items/poop/TrashCan.h"
#include "game/world/items/toys/CatYarnBall.h"
#include "game/world/items/toys/DogChewToy.h"
#include "game/world/items/toys/DogStick.h"
#include "game/world/items/toys/DogTreat.h"
#include "game/world/items/toys/LaserPointer.h"
#include "tests/game/itemfamilies/FamiliesTest.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <typeindex>

using namespace families_test;

namespace {

// Each family template and the one class its catalogue kinds are.
const std::map<std::string, std::type_index> FAMILY_CLASSES = {
    {"food_bowl", typeid(game::FoodBowl)},       {"food_bag", typeid(game::FoodBag)},
    {"bed", typeid(game::DogBed)},               {"climber", typeid(game::CatClimber)},
    {"stick", typeid(game::DogStick)},           {"ball", typeid(game::ThrowableItem)},
    {"treat", typeid(game::DogTreat)},           {"yarn_ball", typeid(game::CatYarnBall)},
    {"chew_toy", typeid(game::DogChewToy)},      {"laser_pointer", typeid(game::LaserPointer)},
    {"leash", typeid(game::LeashItem)},          {"poop", typeid(game::Poop)},
    {"trash_can", typeid(game::TrashCan)},       {"litter_box", typeid(game::CatLitter)},
    {"litter_bag", typeid(game::LitterBag)},     {"pet_item", typeid(game::PetItem)},
    {"house_furniture", typeid(game::HouseFurniture)},
};

class CatalogueFamiliesTest : public FamiliesTest {};

TEST_F(CatalogueFamiliesTest, EveryCatalogueKindIsItsFamilysClass) {
    const std::filesystem::path folder = std::filesystem::path(testing_support::ShippedContentRoot()) / "templates/items";
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        const auto json = nlohmann::json::parse(file);
        // The stem drops folder and extension, so a template path ending in food_bowl.json gives
        // the key food_bowl. A file whose object names no template matches no family and is
        // skipped below.
        const std::string family = std::filesystem::path(json["object"].value("template", "")).stem().string();
        const auto expected = FAMILY_CLASSES.find(family);
        if (expected == FAMILY_CLASSES.end()) continue;  // the hamster set keeps its own
        const std::string path = "templates/items/" + entry.path().filename().string();
        engine::GameObject* made = engine::Instantiate(Prefab(path), Hub().ItemsContainer());
        ASSERT_NE(made, nullptr) << path;
        const game::Item* item = made->GetComponent<game::Item>();
        ASSERT_NE(item, nullptr) << path;
        // typeid of the dereferenced pointer gives the dynamic class, and the match is exact: a
        // subclass of the expected class fails too.
        EXPECT_EQ(std::type_index(typeid(*item)), expected->second) << path << " is not a " << family;
        ++checked;
        Rt().Destroy(*made);
    }
    // Without this the test would pass when no file in the folder matched a family.
    EXPECT_GT(checked, 0);
}

}  // namespace
