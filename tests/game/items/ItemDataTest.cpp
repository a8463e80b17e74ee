/*
 * Covers the item definitions: prices taken from the remote configuration, sprites of colour
 * variants, lookup by guid, and content that must not load. The fixture can play the remote source
 * by writing its file, fetching and activating it. Prices reach the definitions only when the
 * registry is then told to update them, so the price test repeats these two steps for each set of
 * values.
 */
#include "game/world/items/ItemDataReferenceHolder.h"
#include "game/world/items/RemotePrices.h"
#include "tests/game/items/ItemsTest.h"

#include <chrono>
#include <future>

using namespace items_test;
using game::ItemData;
using platform::test::WriteText;

namespace {

class ItemDataTest : public ItemsTest {
protected:
    // Makes `json` the fetched and activated remote configuration.
    void Fetch(const std::string& json) {
        // Each step needs the one before: the file must be there when it is fetched, and the fetch
        // must have ended before its values are activated.
        platform::RemoteConfig& config = Services().RemoteConfiguration();
        WriteText(Folder() / platform::RemoteConfig::FILE_NAME, json);
        // Shared because a promise can't be copied while a callback may have to be, and because
        // the callback may still run after a timed-out wait has left this function.
        auto done = std::make_shared<std::promise<platform::FetchStatus>>();
        std::future<platform::FetchStatus> status = done->get_future();
        config.Fetch(0, [done](platform::FetchStatus result) { done->set_value(result); });
        // The limit turns a lost callback into a failure instead of a hang. An ASSERT leaves only
        // this helper; the calling test goes on.
        ASSERT_EQ(status.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        ASSERT_EQ(status.get(), platform::FetchStatus::Ok);
        config.Activate();
    }
    // Returns the message so that each test can decide how much of it to fix.
    std::string LoadError(const std::string& path) {
        const platform::Result<engine::Asset*> loaded = Rt().Service<engine::AssetDatabase>()->Load(path);
        EXPECT_FALSE(loaded.IsOk()) << path;
        return loaded.Message();
    }
};

}  // namespace

TEST_F(ItemDataTest, RemotePriceCountsOnlyAsAWholeNumberFromTheRemoteSource) {
    Fetch(R"({"a": 40, "b": 0, "c": 2147483647, "d": 2147483648, "e": -1, "f": 12.5, "g": "abc", "h": true,
              "i": 40.0, "j": "25", "k": 1e3, "l": "12abc"})");
    // The key "m" has a usable number but only as a default, so it must not count as a remote
    // price.
    Services().RemoteConfiguration().SetDefaults({{"m", "30"}});
    // An empty optional means that there is no remote price, which differs from a price of 0 as in
    // "b". "c" is the largest 32-bit int and "d" is one above it. The form does not matter if the
    // value is whole: 40.0 gives 40, the string "25" gives 25 and 1e3 gives 1000.
    const struct {
        const char* key;
        std::optional<int> price;
    } CASES[] = {{"a", 40}, {"b", 0}, {"c", 2147483647}, {"d", std::nullopt}, {"e", std::nullopt},
                 {"f", std::nullopt}, {"g", std::nullopt}, {"h", std::nullopt}, {"i", 40}, {"j", 25},
                 {"k", 1000}, {"l", std::nullopt}, {"m", std::nullopt}, {"absent", std::nullopt}};
    for (const auto& c : CASES) {
        EXPECT_EQ(game::RemotePrices::ReadRemotePrice(Services().RemoteConfiguration(), c.key), c.price) << c.key;
    }
}

TEST_F(ItemDataTest, PricesFollowTheRemoteKeysOfMarkedDefinitionsAndVariantsAndFallBack) {
    ItemData& bowl = Def(BOWL);
    ItemData& ball = Def(BALL);
    EXPECT_EQ(bowl.Price(), 150);  // the values copied when the keys were set up
    // The set mixes values that count with ones that must be ignored: 1.5 is no whole number, and
    // the keys of the third variant and of the ball belong to entries not marked for remote
    // prices.
    Fetch(R"({"coins_testbowl": 120, "diamonds_testbowl": 2, "coins_testbowl_2": 160, "diamonds_testbowl_2": 1.5,
              "coins_testbowl_3": 10, "coins_testball": 5})");
    Registry().UpdatePrices(true);

    EXPECT_EQ(bowl.Price(), 120);
    EXPECT_EQ(bowl.SecondaryPrice(), 2);
    EXPECT_EQ(bowl.GetColorVariation(0).PrimaryPrice(), 120);  // the first variant shares the keys
    EXPECT_EQ(bowl.GetColorVariation(1).PrimaryPrice(), 160);
    EXPECT_EQ(bowl.GetColorVariation(1).SecondaryPrice(), 4);  // a fraction keeps the authored price
    EXPECT_EQ(bowl.GetColorVariation(2).PrimaryPrice(), 190);  // unmarked variant
    EXPECT_EQ(ball.Price(), 40);                                // unmarked definition

    // A later fetch without the keys brings the authored prices back over the remote ones.
    Fetch(R"({"other": 1})");
    // The authored price has to be kept apart from the current one. The bowl went from 150 to 120,
    // and only a stored 150 can bring it back once the key is gone.
    Registry().UpdatePrices(true);
    EXPECT_EQ(bowl.Price(), 150);
    EXPECT_EQ(bowl.SecondaryPrice(), 3);
    EXPECT_EQ(bowl.GetColorVariation(1).PrimaryPrice(), 170);
}

TEST_F(ItemDataTest, VariationSpriteFallsBackToTheIcon) {
    const ItemData& bowl = Def(BOWL);
    EXPECT_EQ(bowl.GetColorVariationSprite(0), "images/bowl.png");  // variant without a sprite
    EXPECT_EQ(bowl.GetColorVariationSprite(1), "images/bowl_2.png");
    // Index 3 is one past the last of the bowl's three variants; like -1 it gives the icon and
    // doesn't fail.
    EXPECT_EQ(bowl.GetColorVariationSprite(3), "images/bowl.png");  // as many as there are variants
    EXPECT_EQ(bowl.GetColorVariationSprite(-1), "images/bowl.png");
    EXPECT_EQ(Def(BALL).GetColorVariationSprite(0), "images/ball.png");  // no variant list
}

TEST_F(ItemDataTest, HolderFindsDefinitionsByGuidOnly) {
    auto* holder = Rt().Service<engine::AssetDatabase>()->Load<game::ItemDataReferenceHolder>(
        "defs/items_test/holder.json").ValueOr(nullptr);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetItemDataReference(Def(POOP).ItemGuid()), &Def(POOP));
    // The letters of the guid are in upper case here, and the comparison takes case into account,
    // so nothing is found.
    EXPECT_EQ(holder->GetItemDataReference("8E1F4A27-3B5C-4D60-9A71-B2C3D4E5F622"), nullptr);  // ordinal
    EXPECT_EQ(holder->GetItemDataReference("no-such-guid"), nullptr);
    EXPECT_EQ(holder->GetItemDataReference(""), nullptr);
}

// The holder pairs guids with definitions by position, so a missing or swapped guid would bind
// saved items to the wrong definition. Loading must fail and say where.
TEST_F(ItemDataTest, ContentThatWouldMisplaceSavedItemsIsRefused) {
    EXPECT_NE(LoadError("defs/items_test/holder_short.json").find("1 GUIDs for 2 definitions"), std::string::npos);
    EXPECT_NE(LoadError("defs/items_test/holder_swapped.json").find("entry 0"), std::string::npos);
    EXPECT_NE(LoadError("defs/items_test/no_guid.json").find("guid"), std::string::npos);
    // The whole message is fixed here, unlike above. It names the file, the field and the value;
    // index 1 is the second variant, counted from 0.
    EXPECT_EQ(LoadError("defs/items_test/negative_price.json"),
              "defs/items_test/negative_price.json, field \"ItemData._colorVariations[1]._primaryPrice\": "
              "-5 is out of range: it must be at least 0");
}
