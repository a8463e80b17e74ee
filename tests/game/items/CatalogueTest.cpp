/*
 * Checks the definitions under defs/items themselves, not small ones made for a test. The fixture
 * starts a game harness on the shipped content, loads that folder and keeps the holder asset and
 * the list of definitions. Three of the tests walk that list one definition at a time, and two of
 * them also instantiate templates to compare the live item with its definition. In those two the
 * file name decides what is expected, so renaming a definition file changes the checks it gets.
 */
#include "engine/content/AssetDatabase.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemData.h"
#include "game/world/items/ItemDataReferenceHolder.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>

using game::Item;
using game::ItemData;
using Amount = game::Item::AmountTypeEnum;

namespace {

// The lambda takes an unsigned char because std::tolower is undefined for negative values other
// than EOF, and a plain char can be negative.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The shipped item catalogue, loaded as the game loads it.
class CatalogueTest : public ::testing::Test {
protected:
    // EXPECT is used because a gtest ASSERT returns from its function and cannot stand in a
    // constructor. The test body therefore runs even after a failed load, with _holder null if its
    // asset did not load.
    CatalogueTest() {
        engine::AssetDatabase& assets = *_harness.Rt().Service<engine::AssetDatabase>();
        const platform::Status loaded = assets.LoadFolder("defs/items");
        EXPECT_TRUE(loaded.IsOk()) << loaded.Message();
        _holder = assets.Load<game::ItemDataReferenceHolder>("defs/items/item_data_reference_holder.json").ValueOr(nullptr);
        _definitions = assets.All<ItemData>();
    }

    // The live item of a definition's template.
    Item* Spawn(const ItemData& itemData) {
        // Null stands for two failures, no object made or no Item on it, so callers need only one
        // check.
        engine::GameObject* object = engine::Instantiate(*itemData.ItemPrefab(), {}, engine::Quaternion::Identity());
        return object ? object->GetComponent<Item>() : nullptr;
    }
    // Cuts off the folders and the five characters of ".json". For "defs/items/leash.json" the
    // last slash is at 10 and the size is 21, so 21 - 10 - 6 = 5 characters are taken from index
    // 11: "leash".
    static std::string Name(const ItemData& itemData) {
        const std::string& path = itemData.Path();
        return path.substr(path.rfind('/') + 1, path.size() - path.rfind('/') - 6);
    }

    testing_support::Harness _harness{testing_support::WithGame({.contentRoot = testing_support::ShippedContentRoot()})};
    game::ItemDataReferenceHolder* _holder = nullptr;
    std::vector<ItemData*> _definitions;
};

}  // namespace

TEST_F(CatalogueTest, HolderListsEveryDefinition) {
    ASSERT_NE(_holder, nullptr);
    const std::set<ItemData*> listed(_holder->ItemDataList().begin(), _holder->ItemDataList().end());
    // A set drops repeats, so equal sizes mean that no definition is listed twice: a list of A, A,
    // B would give 2 against 3.
    EXPECT_EQ(listed.size(), _holder->ItemDataList().size());
    EXPECT_EQ(listed, std::set<ItemData*>(_definitions.begin(), _definitions.end()));
}

TEST_F(CatalogueTest, RemoteKeysAreTheLowerCaseTitleAndTheVariantNumber) {
    for (const ItemData* itemData : _definitions) {
        if (!itemData->HasRemoteConfig()) continue;
        const std::string title = Lower(itemData->TitleNonLocalized());
        EXPECT_EQ(itemData->CoinsRemoteKey(), "coins_" + title);
        EXPECT_EQ(itemData->DiamondsRemoteKey(), "diamonds_" + title);
        for (size_t k = 0; k < itemData->ColorVariations().size(); ++k) {
            // The first variant shares the keys of the definition itself. Later ones are numbered
            // from 2, so k = 1 ends in "_2" and k = 2 in "_3".
            const std::string suffix = k == 0 ? title : title + "_" + std::to_string(k + 1);
            EXPECT_EQ(itemData->GetColorVariation(static_cast<int>(k)).CoinsRemoteKey(), "coins_" + suffix);
            EXPECT_EQ(itemData->GetColorVariation(static_cast<int>(k)).DiamondsRemoteKey(), "diamonds_" + suffix);
        }
    }
}

TEST_F(CatalogueTest, EveryTemplateIsAnItemOfItsDefinitionWithTheAmountItsKindSaves) {
    // What each kind keeps in its record: bowls, boxes, cages, bags, leashes, wearing toys and
    // carried pets (their colour) count; poops and the laser pointer are timed.
    const std::map<std::string, Amount> EXPECTED = {
        {"dog_food_bowl", Amount::COUNT}, {"cat_food_bowl", Amount::COUNT},   {"parrot_food_bowl", Amount::COUNT},
        {"dog_food_bag", Amount::COUNT},  {"cat_food_bag", Amount::COUNT},    {"hamster_food_bag", Amount::COUNT},
        {"parrot_food_bag", Amount::COUNT}, {"cat_litter_box", Amount::COUNT}, {"litter_bag", Amount::COUNT},
        {"hamster_cage", Amount::COUNT},  {"leash", Amount::COUNT},           {"double_leash", Amount::COUNT},
        {"sturdy_stick", Amount::COUNT},  {"chew_bone", Amount::COUNT},       {"rope_toy", Amount::COUNT},
        {"laser_pointer", Amount::TIME},  {"small_poop", Amount::TIME},       {"medium_poop", Amount::TIME},
        {"large_poop", Amount::TIME},     {"large_gold_poop", Amount::TIME},
    };
    int pets = 0;
    for (const ItemData* itemData : _definitions) {
        const std::string name = Name(*itemData);
        const Item* item = Spawn(*itemData);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->ItemData(), itemData) << name;
        // With a start position of 0, rfind can match only at the beginning, so this is a prefix
        // test.
        const bool pet = name.rfind("pet_", 0) == 0;
        pets += pet ? 1 : 0;
        const auto expected = EXPECTED.find(name);
        // The prefix is tried before the table, and a name found in neither must have the amount
        // type NONE. A new definition that counts or is timed thus fails here until it is added to
        // the table.
        const Amount amount = pet ? Amount::COUNT : expected != EXPECTED.end() ? expected->second : Amount::NONE;
        EXPECT_EQ(item->AmountType(), amount) << name;
        if (pet) {
            EXPECT_FALSE(itemData->ColorVariations().empty()) << name;
        } else if (amount == Amount::COUNT) {
            EXPECT_LE(item->CurrentAmount(), item->MaxAmount()) << name;
        }
    }
    // Fixes the number of names with the prefix; without it the pet checks above would pass
    // unnoticed if no name matched.
    EXPECT_EQ(pets, 8);  // five breeds of dog, a cat, a hamster, a parrot
}

TEST_F(CatalogueTest, PoopKindsStackAndFoodBagsKnowTheirSpecies) {
    for (const ItemData* itemData : _definitions) {
        const std::string name = Name(*itemData);
        if (name.find("poop") != std::string::npos) {
            EXPECT_TRUE(itemData->IsCountable()) << name;
        }
        // Matches the bags in the table whose names hold "food_bag", but not "litter_bag" or the
        // food bowls.
        if (name.find("food_bag") != std::string::npos) {
            EXPECT_TRUE(itemData->IsStackable() && itemData->IsAmountSelection()) << name;
            EXPECT_NE(Spawn(*itemData)->PetType(), game::PetType::NONE) << name;
        }
    }
}
