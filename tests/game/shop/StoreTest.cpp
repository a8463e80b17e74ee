/*
 * Checks diamond purchases from the tap to the saved balance, and what the store menu shows.
 * Answers puts a product list into the data folder and restarts the game, so it has to come before
 * the menu is opened or anything is bought. After a purchase the tests let frames pass, then
 * compare the player's diamonds with the save file.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/IAPMenu.h"
#include "game/ui/UIController.h"
#include "tests/game/shop/ShopGameTest.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

const char* PACK_400 = "IAPMenu/Panel/Packs/Pack400";

class StoreTest : public shop_test::ShopGameTest {
protected:
    game::IAPMenu& Store() { return Get<game::IAPMenu>("IAPMenu"); }
    void Open(bool showCurrency) {
        game::UIController::Instance()->ShowIAPMenu(true, showCurrency);
        Frames(2);
    }
    void Buy(const std::string& product) {
        Store().MakePurchase(product);
        // The answer comes after the call has returned, so the result can be read only once some
        // frames have run.
        Frames(2);
    }
    std::string SaveText() { return platform::test::ReadText(_folder / "save.json"); }
    // Reads the file and not the player, so it proves that the purchase was saved. A missing key
    // throws here and fails the test.
    int SavedDiamonds() { return nlohmann::json::parse(SaveText())["SavPlayer"]["SavSecondaryCurrency"].get<int>(); }
    void Answers(const std::string& json) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Start reads it.
        std::ofstream(_folder / "store.json") << json;
        Start();
    }
};

TEST_F(StoreTest, ACompletedPackPaysItsDiamondsAndIsSavedWhateverIsOnScreen) {
    Open(true);
    ASSERT_TRUE(Press(std::string(PACK_400) + "/BuyButton"));
    Frames(2);
    EXPECT_EQ(ThePlayer().SecondaryCurrency(), 400);
    EXPECT_EQ(SavedDiamonds(), 400);

    // The store closes before the answer comes: the player still gets what was paid for.
    Store().MakePurchase("100_diamonds_pack");
    Store().CloseMenu();
    Seconds(0.5f);
    ASSERT_FALSE(Store().IsShown());
    // 400 from the first pack and 100 from this one.
    EXPECT_EQ(ThePlayer().SecondaryCurrency(), 500);
    EXPECT_EQ(SavedDiamonds(), 500);
}

TEST_F(StoreTest, FailedAndUnknownPurchasesChangeNothing) {
    Answers(R"({"products": {"100_diamonds_pack": "0,99 €", "999_diamonds_pack": "9,99 €"}})");
    // The whole text is kept and not just the diamonds, so a save that changes anything else shows
    // as well.
    const std::string before = SaveText();
    // A product the store sells but the game does not: no grant, no save.
    Buy("999_diamonds_pack");
    EXPECT_EQ(ThePlayer().SecondaryCurrency(), 0);
    EXPECT_EQ(SaveText(), before);

    // The game knows this product, so only the failed answer can keep the diamonds back.
    Services().Store().SetAnswer(platform::PurchaseAnswer::Fail);
    Buy("100_diamonds_pack");
    EXPECT_EQ(ThePlayer().SecondaryCurrency(), 0);
    EXPECT_EQ(SaveText(), before);
}

TEST_F(StoreTest, TheCurrencyBarAndBackgroundShowOnlyWhenAskedAndClosingKeepsTheBar) {
    Open(false);
    EXPECT_FALSE(Find("IAPMenu/Panel/CurrencyBar")->ActiveSelf());
    Store().CloseMenu();
    Seconds(0.5f);
    EXPECT_FALSE(Find("IAPMenu/Panel/CurrencyBar")->ActiveSelf());
    Open(true);
    EXPECT_TRUE(Find("IAPMenu/Panel/CurrencyBar")->ActiveSelf());
    EXPECT_TRUE(Find("IAPMenu/Panel/Background")->GetComponent<engine::ui::Image>()->Enabled());
    Store().CloseMenu();
    Seconds(0.5f);
    // Closing leaves the bar as the last opening set it: hidden after Open(false), visible after
    // Open(true).
    EXPECT_TRUE(Find("IAPMenu/Panel/CurrencyBar")->ActiveSelf());
}

TEST_F(StoreTest, WithoutProductDataEveryTileReadsLoadingAndCannotBeBought) {
    Answers(R"({"products": {}})");
    Open(true);
    // Compared with the translated term, so the test does not depend on the language the game runs
    // in.
    EXPECT_EQ(Get<engine::ui::Text>(std::string(PACK_400) + "/BuyButton/Price").GetText(), Services().Terms().Translate("Loading"));
    EXPECT_FALSE(Get<engine::ui::Button>(std::string(PACK_400) + "/BuyButton").Interactable());
    EXPECT_FALSE(Press(std::string(PACK_400) + "/BuyButton"));
}

}  // namespace
