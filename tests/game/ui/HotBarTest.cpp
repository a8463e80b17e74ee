#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/BackpackItemsMenu.h"
#include "game/ui/HotBarMenu.h"
#include "game/ui/InventoryItemUI.h"
#include "tests/game/ui/HudGameTest.h"

#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {

class HotBarTest : public hud_test::HudGameTest {
protected:
    game::HotBarMenu& HotBar() { return *Hud().HotBarMenu(); }
    ui::Toggle& Slot(int i) { return Get<ui::Toggle>("HUD/HotBar/Slots/Slot" + std::to_string(i + 1)); }
    // The shown widget of hot-bar slot i (the item layer's children in order, active ones only).
    GameObject& HotBarWidget(int i) { return HotBar().Widgets().Shown().at(static_cast<size_t>(i))->Owner(); }
    game::BackpackItemsMenu& Backpack() { return Get<game::BackpackItemsMenu>("HUD/Backpack"); }
    GameObject& BackpackWidget(int i) { return Backpack().Widgets().Shown().at(static_cast<size_t>(i))->Owner(); }
    Vector2 Centre(GameObject& object) {
        Ui().LayoutNow();
        const RectF r = object.GetComponent<ui::RectTransform>()->ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    std::vector<const game::ItemData*> Kinds(const game::InventoryController::Stacks& stacks) {
        std::vector<const game::ItemData*> kinds;
        for (const game::InventoryItemData& stack : stacks) kinds.push_back(stack.ItemData);
        return kinds;
    }
    void OpenBackpack() {
        Press("HUD/HotBar/BackpackButton");
        Seconds(0.3f);
    }
    void CloseBackpack() {
        Press("HUD/Backpack/CloseButton");
        Seconds(0.3f);
    }
    // Puts a stack straight into the backpack, as a saved inventory would.
    void IntoBackpack(const std::string& name) {
        game::Item& item = Create(name);
        const game::ItemDataSave record = item.ToItemDataSave();
        Rt().DestroyImmediate(item.Owner());
        Inventory().SetSavBackpackItems({record});
    }
};

TEST_F(HotBarTest, ASlotShowsItsStackAndSelectingItPutsItsFirstItemInTheHand) {
    game::Item& poop = Buy("small_poop");
    Buy("small_poop");
    game::Item& bowl = Buy("dog_food_bowl");
    Frames(1);
    ASSERT_EQ(HotBar().Widgets().ShownCount(), 2);
    EXPECT_TRUE(HotBarWidget(0).GetTransform().Find("Count")->Owner().ActiveSelf()) << "two in a stack show their count";
    const GameObject& bowlCount = HotBarWidget(1).GetTransform().Find("Count")->Owner();
    EXPECT_FALSE(bowlCount.ActiveSelf()) << "a stack of one shows no count";

    Press("HUD/HotBar/Slots/Slot2");
    EXPECT_EQ(ThePlayer().HandItem(), &bowl);
    EXPECT_TRUE(Slot(1).IsOn());
    EXPECT_TRUE(Find("HUD/HotBar/SlotTitle")->ActiveSelf());

    // A redraw turns the selected slot off with its notice: the hand is emptied.
    Buy("leash");
    Frames(1);
    EXPECT_FALSE(Slot(1).IsOn());
    EXPECT_EQ(ThePlayer().HandItem(), nullptr);

    // Marking the slot of an item put back into the hand raises no notice.
    ThePlayer().SetHandItem(&poop);
    Hud().ActivateHotbarItem(&poop);
    EXPECT_TRUE(Slot(0).IsOn());
    EXPECT_EQ(ThePlayer().HandItem(), &poop);
}

TEST_F(HotBarTest, ADropFromTheBackpackMovesTheStackIntoTheHotBarWhereItLands) {
    game::Item& bowl = Buy("dog_food_bowl");
    game::Item& bed = Buy("dog_bed");
    IntoBackpack("leash");
    OpenBackpack();
    ASSERT_TRUE(Find("HUD/Backpack")->ActiveSelf());
    ASSERT_TRUE(HotBar().IsHotbarSelectionBlocked()) << "slots cannot be chosen while stacks are dragged";
    const game::ItemData* leash = Inventory().BackpackItems().at(0).ItemData;

    // Dropped just left of the second slot's centre: it goes in before the bed.
    const Vector2 bedAt = Centre(HotBarWidget(1));
    Drag(Centre(BackpackWidget(0)), {bedAt.x - 20, bedAt.y});
    EXPECT_EQ(Kinds(Inventory().HotBarItems()),
              (std::vector<const game::ItemData*>{bowl.ItemData(), leash, bed.ItemData()}));
    EXPECT_TRUE(Inventory().BackpackItems().empty());

    CloseBackpack();
    EXPECT_FALSE(HotBar().IsHotbarSelectionBlocked());
    EXPECT_EQ(Kinds(Inventory().HotBarItems()),
              (std::vector<const game::ItemData*>{bowl.ItemData(), leash, bed.ItemData()}));
    EXPECT_EQ(HotBar().Widgets().ShownCount(), 3);
}

TEST_F(HotBarTest, AFullHotBarTakesNoDropUntilAStackLeavesIt) {
    for (int i = 0; i < Inventory().HotbarItemsLimit(); ++i) Buy("tennis_ball");
    IntoBackpack("leash");
    OpenBackpack();
    EXPECT_FALSE(HotBar().AcceptsDrops());

    Drag(Centre(BackpackWidget(0)), Centre(HotBarWidget(3)));
    EXPECT_EQ(Inventory().HotBarItems().size(), 7u) << "refused: the stack went back";
    EXPECT_EQ(Inventory().BackpackItems().size(), 1u);

    Drag(Centre(HotBarWidget(0)), Centre(*Find("HUD/Backpack/Grid")));
    EXPECT_EQ(Inventory().HotBarItems().size(), 6u);
    EXPECT_EQ(Inventory().BackpackItems().size(), 2u);
    EXPECT_TRUE(HotBar().AcceptsDrops());
}

// Closing the backpack once rewrote the inventory from the widgets on show, losing what arrived
// while it was open and what was being dragged.
TEST_F(HotBarTest, StacksThatArriveWhileTheBackpackIsOpenOrMidDragAreKept) {
    for (int i = 0; i < Inventory().HotbarItemsLimit(); ++i) Buy("tennis_ball");
    OpenBackpack();
    Buy("leash");  // the hot bar is full: into the backpack, without a redraw
    ASSERT_EQ(Inventory().BackpackItems().size(), 1u);

    // A drag lifted out of the hot bar while another stack arrives, and dropped nowhere.
    const Vector2 from = Centre(HotBarWidget(2));
    Ui().Input().TouchDown(0, from);
    Frames(1);
    Ui().Input().TouchMove(0, {from.x, from.y - 300});
    Frames(1);
    Buy("dog_bed");
    Ui().Input().TouchUp(0, {from.x, 60});
    Frames(2);

    CloseBackpack();
    EXPECT_EQ(Inventory().HotBarItems().size(), 7u);
    EXPECT_EQ(Inventory().BackpackItems().size(), 2u);
    OpenBackpack();
    EXPECT_EQ(Backpack().Widgets().ShownCount(), 2);
}

}  // namespace

namespace {

TEST_F(HotBarTest, TheSlotTitleStaysTwoSecondsThenFadesAway) {
    Buy("dog_food_bowl");
    Frames(1);
    Press("HUD/HotBar/Slots/Slot1");
    GameObject& title = *Find("HUD/HotBar/SlotTitle");
    ASSERT_TRUE(title.ActiveSelf());
    Seconds(1.9f);
    EXPECT_TRUE(title.ActiveSelf());
    EXPECT_FLOAT_EQ(title.GetComponent<ui::CanvasGroup>()->Alpha(), 1.0f);
    Seconds(0.35f);
    EXPECT_LT(title.GetComponent<ui::CanvasGroup>()->Alpha(), 1.0f) << "fading";
    Seconds(0.4f);
    EXPECT_FALSE(title.ActiveSelf());
}

}  // namespace

namespace {

// The slot title shows an item's name term: one the languages lack shows raw, as "DogFoodBowl".
TEST_F(HotBarTest, EveryItemsNameIsTranslatedInEveryLanguage) {
    const std::filesystem::path folder = std::filesystem::path(testing_support::ShippedContentRoot()) / "defs/items";
    for (const char* language : {"English", "German"}) {
        ASSERT_TRUE(Services().Terms().SetCurrentLanguage(language));
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string path = "defs/items/" + entry.path().filename().string();
            // The folder also holds the list of every item, which has no name of its own.
            if (entry.path().stem() == "item_data_reference_holder") continue;
            const auto* data = Rt().Service<AssetDatabase>()->Load<game::ItemData>(path).ValueOr(nullptr);
            ASSERT_NE(data, nullptr) << path;
            EXPECT_TRUE(Services().Terms().HasTerm(data->TitleNonLocalized())) << language << ": " << path;
        }
    }
}

}  // namespace
