/*
 * Drives the player through taps and direct calls and checks interaction, the hand, throwing,
 * currencies and the save record. Taps pass through the look pad as screen points, so the player
 * must face a target before TapOn can hit it. Channels are shared assets: the helpers hang
 * listeners on them and log what is raised, which lets a test check order as well as results. The
 * save tests edit the written file between Save and LoadInto to bring in values that play does not
 * produce.
 */
#include "tests/game/world/WorldTest.h"

#include "engine/content/AssetDatabase.h"
#include "game/core/events/GameEvent.h"
#include "game/core/events/ItemEvent.h"
#include "game/save/SavType_Player.h"
#include "game/world/PlayerNavigation.h"
#include "game/world/items/PlainItem.h"
#include "game/world/items/ThrowableItem.h"
#include "platform/save/SaveStore.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::Vector2;
using engine::Vector3;

// A throwable that remembers how it was thrown.
class TestBall : public game::ThrowableItem {
public:
    void AddItem() override {}
    void RemoveItem() override {}
    // Only records the call, so the power and direction handed over by the player can be read back
    // unchanged. A thrownPower of -1 means it was not thrown yet.
    void Throw(float power, Vector3 direction) override {
        thrownPower = power;
        thrownDirection = direction;
    }
    float thrownPower = -1.0f;
    Vector3 thrownDirection;
};

class PlayerTest : public world_test::WorldTest {
protected:
    PlayerTest() { StartInWorld(); }

    game::Item& Pet(const std::string& name) { return Get<game::PlainItem>("Targets/" + name); }
    game::IInteractable* Current() { return ThePlayer().InteractionObject(); }
    // Lets the cooldown pass.
    void Wait(float seconds) { Frames(static_cast<int>(seconds / FRAME_SECONDS + 0.5f)); }

    template <class Channel>
    Channel& ChannelAt(const std::string& path) {
        // Loads by path to reach the same channel object that the player raises; a listener on a
        // separate copy would hear nothing.
        return *Rt().Service<engine::AssetDatabase>()->Load<Channel>(path).Value();
    }
    // Records every hand item raised on the hand channel, and whether the previous hand item was
    // still shown at that moment.
    struct HandLog {
        std::vector<game::Item*> raised;
        std::vector<bool> previousShown;
    };
    // Logging starts at the call, so hand changes made before it are left out. Call it once per
    // test: a second listener would write into the same log and double the entries.
    HandLog& ListenToHand() {
        auto& listener = Rt().CreateObject("HandListener").AddComponent<game::ItemEventListener>();
        listener.Event = &ChannelAt<game::ItemEvent>("defs/player_hand_item.json");
        listener.Event->RegisterListener(&listener);
        listener.Response.AddListener([this](game::Item* item) {
            // HandItem() read inside the callback still gives the old item, because the player
            // raises the channel before it swaps. Reading it after the call would give the new
            // one.
            const game::Item* previous = ThePlayer().HandItem();
            _handLog.raised.push_back(item);
            _handLog.previousShown.push_back(previous && previous->Owner().ActiveSelf());
        });
        return _handLog;
    }
    int& CountRaises(const std::string& path) {
        auto& listener = Rt().CreateObject("Counter").AddComponent<game::GameEventListener>();
        listener.Event = &ChannelAt<game::GameEvent>(path);
        listener.Event->RegisterListener(&listener);
        // The listener and the caller both keep this reference. A deque leaves its elements in
        // place when it grows at the end, while a vector could move them and leave the references
        // dangling.
        int& count = _counts.emplace_back(0);
        listener.Response.AddListener([&count] { ++count; });
        return count;
    }

    HandLog _handLog;
    std::deque<int> _counts;
};

TEST_F(PlayerTest, ASecondTapInsideTheCooldownIsIgnoredAndOneAfterItTakesOver) {
    struct Case {
        float gap;
        const char* expected;
    };
    for (const Case c : {Case{0.2f, "PetA"}, Case{0.3f, "PetB"}}) {
        // Both lines clear what the previous case left: the current target, and the cooldown its
        // last tap began.
        ThePlayer().StopInteractionWithObject();
        Wait(0.3f);
        TapOn("Targets/PetA");
        ASSERT_EQ(Current(), &Pet("PetA"));
        // One frame less, because the turn below uses a frame of its own: a gap of 0.2 gives 11 +
        // 1 = 12 frames between the taps.
        Wait(c.gap - FRAME_SECONDS);
        ThePlayer().GetTransform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
        // The camera needs this frame to follow the turn before TapOn turns PetB's position into a
        // screen point.
        Frames(1);
        TapOn("Targets/PetB");
        EXPECT_EQ(Current(), &Pet(c.expected)) << "taps " << c.gap << " s apart";
        ThePlayer().GetTransform().SetRotation(engine::Quaternion::Identity());
        Frames(1);
    }
}

TEST_F(PlayerTest, TheRangeIsStrictAndATargetThatDriftsAwayIsDropped) {
    Wait(0.3f);
    game::Item& pet = Pet("PetA");  // at (0, 1, 3)
    // From z -2 to the pet at z 3 is exactly 5, and the next position, z -1.99, gives 4.99.
    ThePlayer().GetTransform().SetPosition({0, 1, -2});
    ThePlayer().InteractWithObject(pet);
    EXPECT_EQ(Current(), nullptr) << "exactly 5 away is out of range";

    ThePlayer().GetTransform().SetPosition({0, 1, -1.99f});
    // No time passes between the two calls, so this also shows that a refused interaction does not
    // hold up the next one.
    ThePlayer().InteractWithObject(pet);
    EXPECT_EQ(Current(), &pet);

    // The pet is now 5.49 away. The range is measured again in the player's update, not just when
    // the interaction begins.
    pet.GetTransform().SetPosition({0, 1, 3.5f});
    Frames(1);
    EXPECT_EQ(Current(), nullptr) << "farther than 5 ends the interaction in that frame";
}

TEST_F(PlayerTest, ATapOnNothingOrOnNoTargetEndsTheInteraction) {
    for (const char* elsewhere : {"Targets/Rock", ""}) {
        // The first tap of each round needs the cooldown to be over. The tap that follows it does
        // not: ending an interaction works inside the cooldown.
        Wait(0.3f);
        TapOn("Targets/PetA");
        ASSERT_EQ(Current(), &Pet("PetA"));
        if (*elsewhere) TapOn(elsewhere);
        else TapAt({5, 5});  // the sky
        EXPECT_EQ(Current(), nullptr) << elsewhere;
    }
}

TEST_F(PlayerTest, SlidingOffTheTargetWhileDraggingEndsTheInteraction) {
    Wait(0.3f);
    TapOn("Targets/PetA");
    const Vector2 onPet = ScreenPointOf(Pet("PetA").GetTransform().Position());
    Input().TouchDown(1, onPet);
    Frames(2);
    EXPECT_EQ(Current(), &Pet("PetA")) << "dragging over the current target keeps it";
    // The finger stays down and only its height changes, so the end comes from the drag and not
    // from a new tap.
    Input().TouchMove(1, {onPet.x, 5});
    Frames(2);
    EXPECT_EQ(Current(), nullptr);
    Input().TouchUp(1, {onPet.x, 5});
    Frames(1);
}

TEST_F(PlayerTest, ASceneChangeDropsTheTargetWithoutTouchingTheOldScene) {
    Wait(0.3f);
    TapOn("Targets/PetA");
    ASSERT_NE(Current(), nullptr);
    // A single-mode load takes the old scene and its PetA away while the player lives on, so the
    // target must be dropped without a call into it. Nothing asks for the target until
    // OnSceneChanged has run.
    Load("player_world");
    ThePlayer().OnSceneChanged();
    EXPECT_EQ(Current(), nullptr);
    Frames(2);  // the range check finds nothing to measure
}

TEST_F(PlayerTest, TheHandChannelIsRaisedBeforeThePreviousItemGoesBack) {
    HandLog& log = ListenToHand();
    game::Item& first = Pet("PetA");
    game::Item& second = Pet("PetB");
    ThePlayer().SetHandItem(&first);
    ThePlayer().SetHandItem(&second);
    ASSERT_EQ(log.raised, (std::vector<game::Item*>{&first, &second}));
    // Entry 1 is the raise for the second item, when the first was still in the hand. Listeners
    // may rely on the old item being there.
    EXPECT_TRUE(log.previousShown[1]) << "the channel hears of the change before the old item is hidden";
    EXPECT_FALSE(first.Owner().ActiveSelf());
    EXPECT_TRUE(second.Owner().ActiveSelf());
    // The item is moved under the camera's hand node, so it follows the view and the throw tilt.
    EXPECT_EQ(second.GetTransform().Parent(), ThePlayer().Camera()->GetTransform().Find("HandRotation/ItemHand"));

    ThePlayer().SetHandItem(&second);  // the same item again: hidden and shown, raised again
    // Setting the same item is not skipped. The hide must come before the show, or the item would
    // end up hidden.
    EXPECT_EQ(log.raised.size(), 3u);
    EXPECT_TRUE(second.Owner().ActiveSelf());
    EXPECT_EQ(ThePlayer().HandItem(), &second);

    ThePlayer().EnableCharacterController(false);
    // The hand is emptied through the normal path, so the channel hears of it with a null item;
    // listeners must accept null.
    EXPECT_EQ(log.raised.back(), nullptr) << "switching the walk off empties the hand";
    EXPECT_FALSE(second.Owner().ActiveSelf());
}

TEST_F(PlayerTest, AThrowLeavesAlongTheViewAndTheHandEmptiesWithoutTheHandChannel) {
    TestBall& ball = Rt().CreateObject("Ball").AddComponent<TestBall>();
    ThePlayer().SetHandItem(&ball);
    // Listening begins after the ball is in the hand, so an entry in the log could only come from
    // the throw.
    HandLog& log = ListenToHand();
    game::Item* thrown = nullptr;
    auto& listener = Rt().CreateObject("ThrowListener").AddComponent<game::ItemEventListener>();
    listener.Event = &ChannelAt<game::ItemEvent>("defs/player_throw.json");
    listener.Event->RegisterListener(&listener);
    listener.Response.AddListener([&thrown](game::Item* item) { thrown = item; });

    ThePlayer().SetThrowPower(2.0f);  // clamped to full power
    const engine::Transform& tilt = *ThePlayer().Camera()->GetTransform().Find("HandRotation");
    // The dot product of two unit quaternions is 1 when they are the same rotation, which spares a
    // comparison of the single parts. Full power tilts the hand by 40 degrees upwards, and 2.0
    // must not give 80.
    EXPECT_NEAR(engine::Quaternion::Dot(tilt.LocalRotation(), engine::Quaternion::Euler(-40, 0, 0)), 1.0f, 1e-5f);

    ThePlayer().Throw(0.6f);
    EXPECT_EQ(thrown, &ball);
    // The power comes from the argument of Throw, not from the 2.0 set for the tilt.
    EXPECT_FLOAT_EQ(ball.thrownPower, 0.6f);
    const Vector3 forward = ThePlayer().Camera()->GetTransform().Forward();
    // The direction is the camera's, without the hand's tilt of 40 degrees.
    EXPECT_NEAR(Vector3::Distance(ball.thrownDirection, forward), 0.0f, 1e-5f);
    EXPECT_EQ(ThePlayer().HandItem(), nullptr);
    // A throw is announced on its own channel only. Whoever follows the hand channel alone does
    // not learn that the hand is empty.
    EXPECT_TRUE(log.raised.empty());
    EXPECT_EQ(tilt.LocalRotation(), engine::Quaternion::Identity());
}

TEST_F(PlayerTest, CoinsKeepTheirLifetimeTotalsAndAlwaysRaiseTheChannel) {
    int& coinRaises = CountRaises("defs/player_coins.json");
    game::Player& player = ThePlayer();
    player.UpdatePrimaryCurrency(100);
    player.UpdatePrimaryCurrency(-30);
    EXPECT_EQ(player.PrimaryCurrency(), 70);
    EXPECT_EQ(player.SavTotalCoinsEarned(), 100);
    // Spending is kept as a positive sum: a change of -30 adds 30 here and leaves the earned total
    // alone.
    EXPECT_EQ(player.SavTotalCoinsSpend(), 30);
    player.UpdatePrimaryCurrency(0);
    EXPECT_EQ(player.SavTotalCoinsEarned(), 100);
    EXPECT_EQ(player.SavTotalCoinsSpend(), 30);
    // The change of 0 is raised too, which makes three raises for three calls.
    EXPECT_EQ(coinRaises, 3);
}

TEST_F(PlayerTest, ThePlayerRecordComesBackWithTheChannelsInFileOrder) {
    game::Player& player = ThePlayer();
    player.GetTransform().SetPositionAndRotation({2, 0, -3}, engine::Quaternion::Euler(0, 90, 0));
    player.UpdatePrimaryCurrency(50);
    player.UpdatePrimaryCurrency(-20);
    player.SetSecondaryCurrency(7);
    player.SetCurrentTutorialStep(3);
    player.SetIsTutorialCompleted(true);
    player.SetCollectedPoopsRewardAmount(4);
    player.SetSavGameplayDuration(123.5f);
    player.AddCoinsEarnedPoops(5);
    player.AddCoinsEarnedQuests(6);
    player.AddCoinsSpendFood(8);
    player.AddCoinsSpendTreats(9);
    ASSERT_TRUE(Services().Saves().Save("SavPlayer", player).IsOk());
    // Nothing in play sets the date of the last daily reward; only a record brings one.
    const std::filesystem::path file = Services().Saves().File();
    // The ordered form keeps the keys as they stand in the file. The plain json type would sort
    // them by name on writing, and the order of the channels checked below would no longer be that
    // of the saved record.
    auto document = nlohmann::ordered_json::parse(platform::test::ReadText(file));
    document["SavPlayer"]["SavLastDailyReward"] = "2026-05-04T10:00:00";
    platform::test::WriteText(file, document.dump());

    std::vector<std::string> raised;
    // One object carries both listeners, and they write into one list, so the order between the
    // two channels can be seen.
    auto& order = Rt().CreateObject("Order");
    for (const char* path : {"defs/player_coins.json", "defs/player_diamonds.json"}) {
        auto& listener = order.AddComponent<game::GameEventListener>();
        listener.Event = &ChannelAt<game::GameEvent>(path);
        listener.Event->RegisterListener(&listener);
        listener.Response.AddListener([&raised, path] { raised.push_back(path); });
    }
    player.GetTransform().SetPositionAndRotation({}, engine::Quaternion::Identity());
    // Moves the live values away from the saved ones, so that the checks below can pass only
    // through the load. Coins fall to 0 and the spent total rises to 50, against 30 and 20 in the
    // record.
    player.UpdatePrimaryCurrency(-30);
    player.SetSecondaryCurrency(0);
    player.SetCurrentTutorialStep(0);
    // The changes above raised the channels as well; only the raises of the load should be
    // compared.
    raised.clear();

    ASSERT_TRUE(Services().Saves().LoadInto("SavPlayer", player).IsOk());
    EXPECT_EQ(raised, (std::vector<std::string>{"defs/player_coins.json", "defs/player_diamonds.json"}));
    EXPECT_NEAR(Vector3::Distance(player.GetTransform().Position(), {2, 0, -3}), 0.0f, 1e-4f);
    EXPECT_NEAR(player.GetTransform().EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(player.PrimaryCurrency(), 30);
    EXPECT_EQ(player.SecondaryCurrency(), 7);
    EXPECT_EQ(player.CurrentTutorialStep(), 3);
    EXPECT_TRUE(player.IsTutorialCompleted());
    EXPECT_EQ(player.LastDailyRewardDateTime().ToString(), "2026-05-04T10:00:00");
    EXPECT_EQ(player.CollectedPoopsRewardAmount(), 4);
    EXPECT_FLOAT_EQ(player.SavGameplayDuration(), 123.5f);
    // Coins go from 0 to 30 during the load. Passing that through UpdatePrimaryCurrency would
    // count 30 as earned, so the totals must end up as the stored 50 and 20.
    EXPECT_EQ(player.SavTotalCoinsEarned(), 50) << "the totals come back as saved, not from the coin setter";
    EXPECT_EQ(player.SavTotalCoinsSpend(), 20);
    EXPECT_EQ(player.SavCoinsEarnedPoops(), 5);
    EXPECT_EQ(player.SavCoinsEarnedQuests(), 6);
    EXPECT_EQ(player.SavCoinsSpendFood(), 8);
    EXPECT_EQ(player.SavCoinsSpendTreats(), 9);
}

TEST_F(PlayerTest, CurrenciesBelowZeroReadAsZero) {
    game::Player& player = ThePlayer();
    player.UpdatePrimaryCurrency(40);
    ASSERT_TRUE(Services().Saves().Save("SavPlayer", player).IsOk());
    const std::filesystem::path file = Services().Saves().File();
    auto document = nlohmann::ordered_json::parse(platform::test::ReadText(file));
    document["SavPlayer"]["SavPrimaryCurrency"] = -500;
    document["SavPlayer"]["SavSecondaryCurrency"] = -1;
    // The record's key differs from the getter's name: SavCoinsEarned is read back through
    // SavTotalCoinsEarned().
    document["SavPlayer"]["SavCoinsEarned"] = 777;
    platform::test::WriteText(file, document.dump());

    // The capture has to exist before the load, since the messages are written while the record is
    // read.
    platform::test::LogCapture log;
    ASSERT_TRUE(Services().Saves().LoadInto("SavPlayer", player).IsOk());
    // A negative amount does not fail the load: it becomes 0 and the old value is named in the
    // log.
    EXPECT_EQ(player.PrimaryCurrency(), 0);
    EXPECT_EQ(player.SecondaryCurrency(), 0);
    EXPECT_EQ(player.SavTotalCoinsEarned(), 777) << "the rest of the record is read";
    EXPECT_TRUE(log.Contains("SavPrimaryCurrency was -500"));
    EXPECT_TRUE(log.Contains("SavSecondaryCurrency was -1"));
}

}  // namespace

