/*
 * Drives the vendor's catalogue and item detail screens and checks prices, payment, stock and
 * saving. Tests that use these screens call EnterShop first, since they are looked up in the
 * loaded shop scene. ShowDetail then picks the item, and the amount and colour set on the detail
 * screen decide what the buy calls charge. A purchase changes the balance and the inventory at
 * once, and closing the catalogue writes it to the save file.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/pets/presentation/PetAudioController.h"
#include "game/ui/IAPMenu.h"
#include "game/ui/shop/ColorVariationItemUI.h"
#include "game/ui/shop/ComingSoonShopItemUI.h"
#include "game/ui/shop/PriceText.h"
#include "game/ui/shop/VendorItemMenu.h"
#include "game/ui/shop/VendorItemUI.h"
#include "game/ui/shop/VendorMenu.h"
#include "game/world/doors/ShopItemsList.h"
#include "game/world/doors/ShopUIController.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/ItemData.h"
#include "tests/game/shop/ShopGameTest.h"

#include <nlohmann/json.hpp>

#include <fstream>

using game::ItemData;
using game::VendorItemMenu;

namespace {

const char* DETAIL = "ShopScreens/ShopCanvas/VendorItemMenu";

class VendorTest : public shop_test::ShopGameTest {
protected:
    game::ShopUIController& Shop() { return Get<game::ShopUIController>("ShopScreens"); }
    VendorItemMenu& Detail() { return *Shop().VendorItemMenu(); }
    game::VendorMenu& Catalogue() { return *Shop().VendorMenu(); }
    const ItemData& Def(const std::string& name) { return Asset<ItemData>("defs/items/" + name + ".json"); }
    void ShowDetail(const std::string& name) {
        Shop().ShowVendorItemMenu(&Def(name), true);
        Frames(2);
    }
    // Counts item objects, not units: one food bag with an amount of 7 counts as 1. It searches
    // the hot bar, the backpack and the pets, so the caller need not know where a purchase lands.
    // Definitions are compared by address, which relies on Asset returning the same object for the
    // same path.
    int Held(const ItemData& data) {
        int count = 0;
        for (const auto* stacks : {&Inventory().HotBarItems(), &Inventory().BackpackItems(), &Inventory().PetItems()}) {
            for (const game::InventoryItemData& stack : *stacks) {
                if (stack.ItemData == &data) count += static_cast<int>(stack.ItemList.size());
            }
        }
        return count;
    }
    game::InventoryController& Inventory() { return *Hub().InventoryController(); }
    bool CoinButtonInteractable() { return Get<engine::ui::Button>(std::string(DETAIL) + "/BuyCoinsButton").Interactable(); }
    game::IAPMenu& Store() { return Get<game::IAPMenu>("IAPMenu"); }
};

TEST_F(VendorTest, NothingOrLessReadsFreeAndAnyOtherPriceItsDigits) {
    // Zero and a negative price share one text, so a minus sign never reaches the player. 2500
    // shows that no thousands separator is added.
    const std::pair<int, std::string> cases[] = {{0, "Free"}, {-5, "Free"}, {12, "12"}, {2500, "2500"}};
    for (const auto& [price, shown] : cases) EXPECT_EQ(game::PriceText::Format(price), shown) << price;
}

TEST_F(VendorTest, EveryOpeningShowsAllWithTheComingSoonTileLastAndATabRebuilds) {
    EnterShop();
    Shop().ShowVendorMenu(true);
    Frames(2);
    // The expected number is summed from the four lists themselves, so a new item in the data does
    // not break the test.
    size_t all = 0;
    for (const char* list : {"furniture", "food", "toys", "pets"}) {
        all += Asset<game::ShopItemsList>(std::string("defs/shop/") + list + "_items.json").ShopItems().size();
    }
    EXPECT_EQ(Catalogue().VendorItemList().size(), all);
    const engine::Transform& tiles = Find("ShopScreens/ShopCanvas/VendorMenu/Items/Tiles")->GetTransform();
    ASSERT_NE(Catalogue().ComingSoonItem(), nullptr);
    // Sibling indices start at 0, so the last tile has ChildCount - 1. This is checked again after
    // the tab change, because rebuilt tiles could end up behind it.
    EXPECT_EQ(Catalogue().ComingSoonItem()->GetTransform().SiblingIndex(), tiles.ChildCount() - 1);

    ASSERT_TRUE(Press("ShopScreens/ShopCanvas/VendorMenu/Tabs/TabToys"));
    Frames(2);
    const auto& toys = Asset<game::ShopItemsList>("defs/shop/toys_items.json").ShopItems();
    ASSERT_EQ(Catalogue().VendorItemList().size(), toys.size());
    EXPECT_EQ(Catalogue().VendorItemList().front().Get()->ItemData(), toys.front());
    EXPECT_EQ(Catalogue().ComingSoonItem()->GetTransform().SiblingIndex(), tiles.ChildCount() - 1);

    // Closed and opened again: ALL, with the first tab marked.
    Catalogue().CloseMenu();
    Frames(1);
    Seconds(0.5f);
    Shop().ShowVendorMenu(true);
    Frames(2);
    EXPECT_EQ(Catalogue().VendorItemList().size(), all);
    EXPECT_TRUE(Get<engine::ui::Toggle>("ShopScreens/ShopCanvas/VendorMenu/Tabs/TabAll").IsOn());
    EXPECT_FALSE(Get<engine::ui::Toggle>("ShopScreens/ShopCanvas/VendorMenu/Tabs/TabToys").IsOn());
}

TEST_F(VendorTest, TheShopPetsFallSilentWhileTheCatalogueIsUpAndStayMutedThroughAFade) {
    EnterShop();
    std::vector<engine::AudioSource*> voices;
    for (const char* pet : {"ShopPug", "ShopKitten"}) voices.push_back(Find(std::string(pet) + "/Voice")->GetComponent<engine::AudioSource>());
    Shop().ShowVendorMenu(true);
    Frames(1);
    for (engine::AudioSource* voice : voices) EXPECT_EQ(voice->Volume(), 0.0f);
    // A sound stopped while muted fades from nothing and leaves the voice muted.
    Get<game::PetAudioController>("ShopPug").StopAudio();
    Seconds(0.5f);
    // voices[0] belongs to the pug. The half second lets the fade run out; a fade that ended by
    // restoring the earlier volume would be heard here.
    EXPECT_EQ(voices[0]->Volume(), 0.0f);
    Shop().ShowVendorMenu(false);
    Frames(1);
    for (engine::AudioSource* voice : voices) EXPECT_FLOAT_EQ(voice->Volume(), 0.5f);
}

TEST_F(VendorTest, TheChargeIsAlwaysTheAmountTimesTheChosenVariantsPrice) {
    // The constructor has already started a game without this file, so Start has to run again to
    // read it. The keys count variants from one: the ending 2 is the price that
    // GetColorVariation(1) returns below.
    std::ofstream(_folder / "remote-config.json") << R"({"coins_dogfoodbowl_2": 40, "diamonds_dogfoodbowl_2": 3})";
    Start();
    EnterShop();
    SetCoins(1000);
    const ItemData& bowl = Def("dog_food_bowl");
    ASSERT_EQ(bowl.GetColorVariation(1).PrimaryPrice(), 40);
    ShowDetail("dog_food_bowl");
    // A freshly opened detail screen stands at an amount of one in the basic colour, so it shows
    // the plain price.
    EXPECT_EQ(Detail().CurrentPrimaryPrice(), bowl.Price());

    Detail().SetAmount(3);
    EXPECT_EQ(Detail().CurrentPrimaryPrice(), 3 * bowl.Price());
    // The colour after the amount: three of that variant, not one.
    ASSERT_EQ(Detail().ColorVariationList().size(), 3u);
    ASSERT_TRUE(Detail().ColorVariationList()[1].Get()->Toggle()->SetIsOn(true));
    // Three at 40 coins make 120, and three at 3 diamonds make 9. If choosing a colour reset the
    // amount, these would read 40 and 3.
    EXPECT_EQ(Detail().CurrentPrimaryPrice(), 120);
    EXPECT_EQ(Detail().CurrentSecondaryPrice(), 9);
    Detail().SetAmount(2);
    // Now the amount changes after the colour: two at 40, so the variant's price has to be kept.
    EXPECT_EQ(Detail().CurrentPrimaryPrice(), 80);

    Detail().BuyItemCoins();
    // 1000 less the 80 shown, so the charge equals the displayed price.
    EXPECT_EQ(ThePlayer().PrimaryCurrency(), 920);
    // Buying two bowls in one go adds a single item.
    EXPECT_EQ(Held(bowl), 1);
}

TEST_F(VendorTest, CoinsPaidForFoodAndTreatsAreCountedApartAndDiamondsFeedNeither) {
    EnterShop();
    struct Case {
        const char* item;
        bool withCoins;
        bool food;
        bool treats;
    };
    // The bowl is a dog item that is neither food nor treat, and the last row repeats the food bag
    // with diamonds. Together they show that both the item and the currency decide what is
    // counted.
    const Case cases[] = {{"dog_food_bag", true, true, false},
                          {"dog_treat", true, false, true},
                          {"dog_food_bowl", true, false, false},
                          {"dog_food_bag", false, false, false}};
    for (const Case& c : cases) {
        // Both balances are filled up again for each case, so no purchase fails because of what an
        // earlier one cost.
        SetCoins(1000);
        ThePlayer().SetSecondaryCurrency(1000);
        // The counters keep growing through the loop, so each case is judged by the difference and
        // not by the total.
        const int food = ThePlayer().SavCoinsSpendFood();
        const int treats = ThePlayer().SavCoinsSpendTreats();
        ShowDetail(c.item);
        const int price = Detail().CurrentPrimaryPrice();
        // With a price of zero the expected growth would be zero too, and the checks below would
        // pass without proving anything.
        ASSERT_GT(price, 0) << c.item;
        c.withCoins ? Detail().BuyItemCoins() : Detail().BuyItemDiamonds();
        EXPECT_EQ(ThePlayer().SavCoinsSpendFood() - food, c.food ? price : 0) << c.item << c.withCoins;
        EXPECT_EQ(ThePlayer().SavCoinsSpendTreats() - treats, c.treats ? price : 0) << c.item << c.withCoins;
        Shop().ShowVendorItemMenu(nullptr, false);
        Frames(1);
    }
}

TEST_F(VendorTest, ClosingTheCatalogueWritesThePurchasesMadeInTheShop) {
    EnterShop();
    SetCoins(1000);
    ShowDetail("dog_food_bowl");
    // Reads and parses the file anew on each call, so before stays a snapshot that later reads can
    // be compared with.
    const auto saved = [this] { return nlohmann::json::parse(platform::test::ReadText(_folder / "save.json")); };
    const auto before = saved();
    Detail().BuyItemCoins();
    EXPECT_EQ(saved(), before) << "a purchase itself writes nothing";
    Detail().CloseMenu();
    Catalogue().CloseMenu();
    // No frame runs between closing and reading, so the save has to happen inside CloseMenu.
    EXPECT_EQ(saved()["SavPlayer"]["SavPrimaryCurrency"], 1000 - Def("dog_food_bowl").Price());
    // Searches the inventory's whole text for the item's guid, so the test does not depend on how
    // the stacks are laid out in the save.
    EXPECT_NE(saved()["SavInventoryController"].dump().find(Def("dog_food_bowl").ItemGuid()), std::string::npos);
}

TEST_F(VendorTest, CoinsAndDiamondsNeverGoBelowZero) {
    EnterShop();
    const ItemData& bed = Def("dog_bed");  // 300 coins
    // Enough for one bed and half of another: at 300 coins this is 450, and the 150 left after the
    // first purchase cannot pay for a second.
    SetCoins(bed.Price() + bed.Price() / 2);
    ShowDetail("dog_bed");
    EXPECT_TRUE(CoinButtonInteractable());
    Detail().BuyItemCoins();
    EXPECT_EQ(ThePlayer().PrimaryCurrency(), bed.Price() / 2);
    EXPECT_FALSE(CoinButtonInteractable()) << "the button follows the purchase";
    // A second press the button let through before it was refreshed buys nothing.
    Detail().BuyItemCoins();
    EXPECT_EQ(ThePlayer().PrimaryCurrency(), bed.Price() / 2);
    EXPECT_EQ(Held(bed), 1);

    const ItemData& tower = Def("cat_tower");  // 25 diamonds
    // Exactly the price, the edge at which a purchase must still succeed and leave nothing.
    ThePlayer().SetSecondaryCurrency(tower.SecondaryPrice());
    ShowDetail("cat_tower");
    Detail().BuyItemDiamonds();
    EXPECT_EQ(ThePlayer().SecondaryCurrency(), 0);
    EXPECT_EQ(Held(tower), 1);
    // Checked before the short purchase below, so that the store showing afterwards can only come
    // from the missing diamond.
    EXPECT_FALSE(Store().IsShown());
    // Short of diamonds: the store opens and nothing is bought.
    ThePlayer().SetSecondaryCurrency(tower.SecondaryPrice() - 1);
    // One diamond short, 24 for a price of 25: the other side of the edge tested above.
    Detail().BuyItemDiamonds();
    EXPECT_EQ(ThePlayer().SecondaryCurrency(), tower.SecondaryPrice() - 1);
    EXPECT_EQ(Held(tower), 1);
    EXPECT_TRUE(Store().IsShown());
}

TEST_F(VendorTest, AStackOfTheChosenColourGrowsByTheAmountEvenPastItsMaximum) {
    EnterShop();
    SetCoins(100);
    const ItemData& bag = Def("dog_food_bag");
    ShowDetail("dog_food_bag");
    Detail().SetAmount(4);
    Detail().BuyItemCoins();
    ASSERT_EQ(Held(bag), 1);
    // The item is kept across the second purchase. Reading the new amount through this same
    // pointer shows that the old item grew and was not replaced.
    game::Item* first = Inventory().FindInventoryItemData(bag)->FirstItem();
    ASSERT_EQ(first->CurrentAmount(), 4);
    Detail().SetAmount(3);
    Detail().BuyItemCoins();
    EXPECT_EQ(Held(bag), 1) << "the same stack";
    // 4 from the first purchase and 3 from the second, all in one item.
    EXPECT_EQ(first->CurrentAmount(), 7);
    // The coins cover both purchases, so all seven units are paid for although they share one
    // stack.
    EXPECT_EQ(ThePlayer().PrimaryCurrency(), 100 - 7 * bag.Price());
}

}  // namespace
