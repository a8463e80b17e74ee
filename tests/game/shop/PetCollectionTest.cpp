/*
 * Runs pet slots, carried pets, previews and the turntable pool against the running game. A pet
 * enters either as a carried item through CarryLabrador or straight into a slot through Adopt.
 * OpenRoom then loads the collection room, whose pages are indexed by slot, and the tests compare
 * pages, controller and inventory. The room has to be open before Room or Page is used, and pets
 * adopted directly go in before it opens. Two tests call Start again to see whether the choice
 * comes back from the data folder.
 */
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/pets/Pet.h"
#include "game/pets/PetController.h"
#include "game/pets/presentation/HeadRotation.h"
#include "game/pets/presentation/ParticleController.h"
#include "game/pets/presentation/PetAudioController.h"
#include "game/ui/petcollection/PetCollectionPanel.h"
#include "game/ui/petcollection/PetPageUI.h"
#include "game/ui/petcollection/PetPlatform.h"
#include "game/ui/petcollection/PetPlatformPool.h"
#include "game/ui/petcollection/PetSelectionPopup.h"
#include "game/world/items/InventoryController.h"
#include "game/world/items/ItemData.h"
#include "game/world/items/PetItem.h"
#include "tests/game/shop/ShopGameTest.h"

#include <vector>

using game::PetCollectionPanel;
using game::PetPageUI;

namespace {

// A spot that counts as inside the player's property, which the popup needs before it lists
// carried pets.
const engine::Vector3 IN_THE_HOUSE{0, 0, 8};
// The item id a saved labrador must carry. The first test compares the saved record with this
// literal and not with the loaded definition.
const char* LABRADOR_GUID = "f559123d-ff01-431e-bdeb-b2f9b3486a45";

class PetCollectionTest : public shop_test::ShopGameTest {
protected:
    game::PetController& Registry() { return *Hub().PetController(); }
    PetCollectionPanel& Room() { return Get<PetCollectionPanel>("PetCollectionCanvas"); }
    // at() throws for a page that does not exist, so a wrong index fails the test instead of
    // reading past the list. Don't keep the reference beyond CloseRoom, which ends with the canvas
    // gone.
    PetPageUI& Page(int index) { return *Room().PetPages().at(static_cast<size_t>(index)).Get(); }
    void OpenRoom() {
        Hub().LoadPetCollection();
        // 1.5 s is 90 frames for the room to load. The ASSERT below returns from this helper only,
        // so a calling test goes on after a failure here.
        Seconds(1.5f);
        ASSERT_NE(Find("PetCollectionCanvas"), nullptr);
    }
    void CloseRoom() {
        Room().ClosePetCollection();
        Seconds(1.5f);
        ASSERT_EQ(Find("PetCollectionCanvas"), nullptr);
    }
    void PlaceAt(engine::Vector3 position) {
        // The character controller is off while the position is written, so the jump is a plain
        // change of the transform and not a movement it has to handle. The two frames afterwards
        // let the game notice the new place.
        ThePlayer().EnableCharacterController(false);
        ThePlayer().GetTransform().SetPosition(position);
        ThePlayer().EnableCharacterController(true);
        Frames(2);
    }
    // A labrador bought at the vendor, carried in the given colour.
    game::PetItem& CarryLabrador(int colour = 0) {
        const auto& data = Asset<game::ItemData>("defs/items/pet_labrador.json");
        engine::GameObject* object = engine::Instantiate(*data.ItemPrefab(), {}, engine::Quaternion::Identity());
        auto& item = *object->GetComponent<game::PetItem>();
        // For a pet item the amount holds the colour: 2 set here comes back as ColorVariation 2 in
        // the saved record.
        item.SetCurrentAmount(colour);
        item.AddToInventory();
        return item;
    }
    // Keeps the page order, so a test can compare the result with the slots from first to last.
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const auto& page : Room().PetPages()) titles.push_back(page.Get()->PageTitle());
        return titles;
    }
    // Fills a slot through the controller with no carried item, price or room involved. The
    // definition leads to the pet item by its guid, and that item holds the prefab of the living
    // pet.
    void Adopt(int slot, const std::string& name) {
        const auto& data = Asset<game::ItemData>("defs/items/pet_labrador.json");
        ASSERT_NE(Registry().SpawnPet(slot, Registry().GetPetItemByGUID(data.ItemGuid())->PetPrefab(), name), nullptr);
    }
};

TEST_F(PetCollectionTest, ASlotAndAPetChosenInTheRoomOverTheShopSurviveARestart) {
    EnterShop();
    SetCoins(10000);
    game::PetItem& labrador = CarryLabrador(2);
    OpenRoom();
    // Slots count from 0, so their number is also the index of the page after the last one, the
    // page that sells a slot. Once it is bought, the same index means the new, empty slot.
    const int slots = Registry().SlotCount();
    PetPageUI& purchase = Page(slots);
    ASSERT_TRUE(purchase.IsSlotPurchase());
    purchase.BuyPrimaryCurrency();
    Frames(1);
    // Looked up afresh, because the index now stands for the bought slot and the earlier reference
    // is not relied on to follow the change.
    EXPECT_TRUE(Page(slots).IsEmptySlot());
    // Outside the property the popup lists nothing; what its rows call still works for the page.
    auto& popup = Get<game::PetSelectionPopup>("PetCollectionCanvas/PetSelectionPopup");
    popup.OnPetSelected(&labrador);
    // The test gives no name itself, so it can only check that the pet and its page agree on one.
    EXPECT_EQ(Page(slots).GetPet()->PetName(), Page(slots).PageTitle());
    // The slot is taken now: a second pet for it is refused and stays carried.
    game::PetItem& second = CarryLabrador();
    popup.OnPetSelected(&second);
    // Two labradors were carried; the first left the inventory when it was chosen, so one remains.
    EXPECT_EQ(Hub().InventoryController()->PetItems().size(), 1u);
    CloseRoom();
    // The room was opened from the shop, so closing it must leave the player there and not in the
    // world.
    ASSERT_NE(Hub().ShopSceneManager(), nullptr);

    // Start destroys the running game, so popup, purchase, labrador and second must not be touched
    // from here on. Plain values such as slots stay usable.
    Start();
    // The bought slot comes after the earlier ones, so its record is the last and back() finds the
    // chosen pet.
    ASSERT_EQ(Registry().SavedPets().size(), static_cast<size_t>(slots + 1));
    const game::PetSave& record = Registry().SavedPets().back();
    EXPECT_EQ(record.ItemGuid, LABRADOR_GUID);
    EXPECT_EQ(record.ColorVariation, 2);
    ASSERT_NE(Registry().PetAt(slots), nullptr) << "the world spawned the pet chosen in the shop";
    EXPECT_EQ(Registry().PetAt(slots)->PetName(), record.PetName);
    EXPECT_EQ(Hub().InventoryController()->PetItems().size(), 1u) << "only the refused pet is still carried";
}

TEST_F(PetCollectionTest, APetPlacedAtHomeLivesInTheWorldAndSurvivesARestart) {
    SetCoins(10000);
    CarryLabrador();
    PlaceAt(IN_THE_HOUSE);
    ASSERT_TRUE(ThePlayer().IsInsideProperty());
    OpenRoom();
    const int slots = Registry().SlotCount();
    Page(slots).BuyPrimaryCurrency();
    Frames(1);
    // Reaching the empty slot opens the popup with the carried pet.
    auto& popup = Get<game::PetSelectionPopup>("PetCollectionCanvas/PetSelectionPopup");
    ASSERT_TRUE(popup.Owner().ActiveSelf());
    ASSERT_EQ(popup.CurrentItems().size(), 1u);
    // Pressed as a tap, where the first test calls OnPetSelected itself, so this also covers the
    // link from the row to the popup.
    ASSERT_TRUE(Press("PetCollectionCanvas/PetSelectionPopup/Rows/PetSelectionItem"));
    Frames(1);
    EXPECT_FALSE(popup.Owner().ActiveSelf());
    // Copied while the room is open, since the page is gone after CloseRoom and the name is
    // compared again after the restart.
    const std::string name = Page(slots).PageTitle();
    CloseRoom();
    ASSERT_NE(Registry().PetAt(slots), nullptr);
    EXPECT_EQ(Registry().PetAt(slots)->PetName(), name);

    Start();
    ASSERT_NE(Registry().PetAt(slots), nullptr);
    EXPECT_EQ(Registry().PetAt(slots)->PetName(), name);
    // The pet moved from the inventory into the slot. If it were still carried after the restart,
    // the player would own it twice.
    EXPECT_TRUE(Hub().InventoryController()->PetItems().empty());
}

TEST_F(PetCollectionTest, PagesFollowTheSlotsWithOneSlotForSaleBelowTheLimit) {
    Adopt(0, "Rex");
    Adopt(1, "Bella");
    // Leaves three slots, two filled and one empty, so all three kinds of page appear: a pet, an
    // empty slot and the one for sale.
    Registry().AddSlot();
    OpenRoom();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Rex", "Bella", "Empty Slot", "Add Slot"}));
    EXPECT_EQ(Room().CurrentPage(), 0) << "nothing carried: the first page";
    EXPECT_FALSE(Find("PetCollectionCanvas/PetSelectionPopup")->ActiveSelf());
    // Every active page borrowed a turntable and shows only its own pet.
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(Page(i).PetPlatform(), nullptr) << i;
        EXPECT_EQ(Page(i).PetPlatform()->CurrentPet(), Page(i).GetPet()) << i;
    }
    EXPECT_FALSE(Page(3).Owner().ActiveSelf()) << "3 pages from the current one";
    // The previews are inert copies: no tree, no physics, not in the registry.
    game::Pet& preview = *Page(0).GetPet();
    // The page and the controller hold different objects for the same slot, so what is done to the
    // preview does not touch the living pet.
    EXPECT_NE(&preview, Registry().PetAt(0));
    EXPECT_FALSE(preview.Enabled());
    EXPECT_FALSE(preview.BehaviorTree()->Enabled());
    for (const engine::Collider* collider : preview.Owner().GetComponentsInChildren<engine::Collider>(true)) {
        EXPECT_FALSE(collider->IsActiveAndEnabled());
    }

    // Up to the limit: no page is for sale any more.
    SetCoins(100000);
    ThePlayer().SetSecondaryCurrency(1000);
    // The page for sale is inactive here, yet its purchase can still be called. Buying slot 3 with
    // coins moves the sale to page 4, which is then bought with diamonds, so both currencies are
    // covered and the count goes from 3 to 5.
    Page(3).BuyPrimaryCurrency();
    Frames(1);
    Page(4).BuySecondaryCurrency();
    Frames(1);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Rex", "Bella", "Empty Slot", "Empty Slot", "Empty Slot"}));
    EXPECT_EQ(Registry().SlotCount(), 5);
}

TEST_F(PetCollectionTest, TheThirdPetPopsInAndThenOffersTheRating) {
    Adopt(0, "Rex");
    Adopt(1, "Bella");
    Registry().AddSlot();
    game::PetItem& labrador = CarryLabrador();
    OpenRoom();
    // Slots 0 and 1 are taken, so this is the third pet, the one that leads to the rating offer.
    // The room is called directly, without the popup.
    ASSERT_TRUE(Room().OnPetSelected(2, labrador));
    game::Pet& chosen = *Page(2).GetPet();
    ASSERT_NE(Page(2).PetPlatform(), nullptr);
    EXPECT_EQ(Page(2).PetPlatform()->CurrentPet(), &chosen) << "the page's turntable shows its new pet at once";
    // Read before any frame has passed, so the pop-in is still at its start. After 24 frames the
    // scale has to be exactly 1, not merely close to it.
    EXPECT_EQ(chosen.GetTransform().LocalScale().x, 0.0f);
    Seconds(0.4f);
    EXPECT_EQ(chosen.GetTransform().LocalScale().x, 1.0f);
    EXPECT_FALSE(Find("HUD/RateUsPopup")->ActiveSelf());
    // With the 0.4 s before, 1.1 s have passed since the choice, so a popup that ignored the room
    // would be up by now.
    Seconds(0.7f);
    // Every third pet in a slot; the room hides the HUD, so the popup waits for the way back.
    EXPECT_FALSE(Find("HUD/RateUsPopup")->ActiveSelf());
    CloseRoom();
    EXPECT_TRUE(Find("HUD/RateUsPopup")->ActiveSelf()) << "asked for in the room, shown once the HUD is back";
}

TEST_F(PetCollectionTest, ShortDiamondsForASlotOpenTheStoreOverTheHiddenHud) {
    while (Registry().SlotCount() < 3) Registry().AddSlot();  // the fourth slot is the first with a diamond price
    ThePlayer().SetSecondaryCurrency(0);
    const int slots = Registry().SlotCount();
    OpenRoom();
    // The index equals the number of slots, so this is the page for sale. With no diamonds at all
    // the price cannot be met.
    Page(slots).BuySecondaryCurrency();
    Frames(1);
    EXPECT_TRUE(Find("IAPMenu")->ActiveSelf());
    EXPECT_EQ(Registry().SlotCount(), slots) << "nothing bought";
}

// A preview only shows the pet: its head, sounds and particles stay still.
template <class T>
void ExpectAllSwitchedOff(const engine::GameObject& preview, const char* kind) {
    // An empty list would let the loop below pass without checking anything, so a preview with no
    // component of the kind counts as a failure too.
    const auto components = preview.GetComponentsInChildren<T>(true);
    EXPECT_FALSE(components.empty()) << kind;
    for (const T* component : components) EXPECT_FALSE(component->Enabled()) << kind;
}

TEST_F(PetCollectionTest, APreviewPetsHeadSoundsAndParticlesAreOff) {
    Adopt(0, "Rex");
    OpenRoom();
    const engine::GameObject& preview = Page(0).GetPet()->Owner();
    ExpectAllSwitchedOff<game::PetAudioController>(preview, "sounds");
    ExpectAllSwitchedOff<game::ParticleController>(preview, "particles");
    ExpectAllSwitchedOff<game::HeadRotation>(preview, "head");
}

TEST_F(PetCollectionTest, TheTurntablePoolLendsReusesAndGrows) {
    OpenRoom();
    auto& pool = Get<game::PetPlatformPool>("PetCollectionRoom/Platforms");
    // Counted after the room has opened, when active pages have already borrowed theirs, so the
    // test relies on no fixed pool size.
    const size_t idle = pool.IdleCount();
    std::vector<game::PetPlatform*> lent;
    // With n idle turntables the first n calls empty the pool and the last one has to make
    // another. Once all are given back, the pool holds n + 1.
    for (size_t i = 0; i < idle + 1; ++i) lent.push_back(pool.GetPlatform());
    EXPECT_EQ(pool.IdleCount(), 0u);
    EXPECT_NE(lent.back(), nullptr) << "one more than the pool held is made";
    // A turntable given back keeps no pet and no turn.
    game::PetPlatform& first = *lent.front();
    // Turned by hand, so that the check at the end proves a reset and not just a turntable that
    // was never moved.
    first.GetTransform().SetRotation(engine::Quaternion::Euler(0, 40, 0));
    for (game::PetPlatform* platform : lent) pool.PoolPlatform(platform);
    EXPECT_EQ(pool.IdleCount(), idle + 1);
    EXPECT_EQ(first.CurrentPet(), nullptr);
    EXPECT_LT(engine::Quaternion::Angle(first.GetTransform().Rotation(), engine::Quaternion::Identity()), 1e-3f);
}

}  // namespace
