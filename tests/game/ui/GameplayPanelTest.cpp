/*
 * Exercises the gameplay panel of the running HUD: the coin counter, the throw button, the buttons
 * held back by the tutorial, and the stray reward popup. Tests change the player, the hand or the
 * tutorial flag, let some frames pass, and then read what the widgets show. Throws are observed
 * through a test item that records them, so no ball has to fly.
 */
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/CurrencyText.h"
#include "game/ui/GameplayPanel.h"
#include "game/ui/ThrowButton.h"
#include "game/world/items/ThrowableItem.h"
#include "tests/game/ui/HudGameTest.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// A throwable that counts its throws.
class CountingBall : public game::ThrowableItem {
public:
    // Keeps only the power and drops the direction: the size of `throws` is the number of throws,
    // and each entry tells how strong that throw was.
    void Throw(float power, Vector3) override { throws.push_back(power); }
    void AddItem() override {}
    void RemoveItem() override {}
    std::vector<float> throws;
};

class GameplayPanelTest : public hud_test::HudGameTest {
protected:
    game::CurrencyText& Coins() { return Get<game::CurrencyText>("HUD/GameplayPanel/Coins"); }
    // Returns the floating labels in child order, which the coin test relies on to see "+30"
    // before "-10". Labels already marked for destruction are passed over, since they can still be
    // listed as children.
    std::vector<std::string> Differences() {
        std::vector<std::string> shown;
        for (const Transform* child : Find("HUD/GameplayPanel/Coins/Differences")->GetTransform().Children()) {
            if (child->Owner().IsBeingDestroyed()) continue;
            shown.push_back(child->Owner().GetComponent<ui::Text>()->GetText());
        }
        return shown;
    }
    game::ThrowButton& Throw() { return Get<game::ThrowButton>("HUD/GameplayPanel/ThrowButton"); }
    // The frame after SetHandItem lets the panel react to the new hand item, so the throw button
    // is up when the caller presses it.
    CountingBall& BallInHand() {
        GameObject& object = Rt().CreateObject("Ball");
        auto& ball = object.AddComponent<CountingBall>();
        ThePlayer().SetHandItem(&ball);
        Frames(1);
        return ball;
    }
    // Holds the throw button for some seconds, then lets go.
    void HoldThrow(float seconds) {
        // Taken once, so that the finger lifts exactly where it went down.
        const Vector2 at = CentreOf("HUD/GameplayPanel/ThrowButton");
        Ui().Input().TouchDown(0, at);
        Seconds(seconds);
        Ui().Input().TouchUp(0, at);
        Frames(1);
    }
};

TEST_F(GameplayPanelTest, CoinChangesFloatTheirDifferencesAndCountUpToTheFinalValue) {
    const int start = ThePlayer().PrimaryCurrency();
    ASSERT_EQ(Coins().ShownValue(), start) << "the first value shows at once";
    ThePlayer().UpdatePrimaryCurrency(30);
    // Puts the two changes in different frames, while the first label is still floating when the
    // second one appears.
    Frames(3);
    ThePlayer().UpdatePrimaryCurrency(-10);
    EXPECT_EQ(Differences(), (std::vector<std::string>{"+30", "-10"}));
    Seconds(0.5f);
    EXPECT_GT(Coins().ShownValue(), start);
    // The goal is start + 30 - 10 = start + 20. Half a second in, the counter must be strictly
    // between the two ends; at 1.1 s it must have arrived.
    EXPECT_LT(Coins().ShownValue(), start + 20) << "still counting";
    Seconds(0.6f);
    EXPECT_EQ(Coins().ShownValue(), start + 20);
    EXPECT_EQ(Get<ui::Text>("HUD/GameplayPanel/Coins/Value").GetText(), std::to_string(start + 20));

    // Lets the earlier labels disappear, so that an empty list afterwards can only mean that the
    // zero change added none.
    Seconds(1.0f);
    ThePlayer().UpdatePrimaryCurrency(0);
    EXPECT_TRUE(Differences().empty()) << "a change of 0 floats nothing";
}

TEST_F(GameplayPanelTest, TheThrowButtonThrowsOnlyAThrowablePastTheMinimalPower) {
    CountingBall& ball = BallInHand();
    ASSERT_TRUE(Find("HUD/GameplayPanel/ThrowButton")->ActiveSelf()) << "shown for a throwable";
    HoldThrow(0.2f);
    EXPECT_TRUE(ball.throws.empty()) << "a short press throws nothing";
    Seconds(0.5f);
    // Held longer than the one second that gives full power, so the expected 1.0 also shows that
    // the power stops there.
    HoldThrow(1.2f);
    ASSERT_EQ(ball.throws.size(), 1u);
    EXPECT_FLOAT_EQ(ball.throws[0], 1.0f) << "a second of holding reaches full power";
    // The release clears the power, so the next press starts from zero.
    EXPECT_EQ(Throw().ThrowPower(), 0.0f);
}

// The button once threw whatever the hand held, or nothing at all, while it faded out.
TEST_F(GameplayPanelTest, AReleaseDuringTheFadeOrWithoutAThrowableThrowsNothing) {
    CountingBall& ball = BallInHand();
    const Vector2 at = CentreOf("HUD/GameplayPanel/ThrowButton");
    Ui().Input().TouchDown(0, at);
    Seconds(0.8f);
    Throw().Hide();  // the hand changed: the button fades out under the finger
    // Lifts at the point measured before Hide, as a finger already resting on the button would.
    Ui().Input().TouchUp(0, at);
    Frames(1);
    EXPECT_TRUE(ball.throws.empty());

    // The bowl is an item but not a throwable. Show is called by hand so that the press meets a
    // visible button all the same, which leaves the button's own check on the hand item to prevent
    // the throw.
    game::Item& bowl = Buy("dog_food_bowl");
    ThePlayer().SetHandItem(&bowl);
    Throw().Show();
    Ui().Input().TouchDown(0, at);
    Seconds(0.8f);
    Ui().Input().TouchUp(0, at);
    Frames(1);
    EXPECT_EQ(ThePlayer().HandItem(), &bowl) << "the bowl stays in the hand";
}

TEST_F(GameplayPanelTest, TheTutorialGatesTheToDoAndPetCollectionButtons) {
    // The fixture has already completed the tutorial, so the flag is taken back first.
    // UpdateButtons is called after each change so that the buttons are worked out from the new
    // flag.
    Hub().TutorialManager()->SetIsCompleted(false);
    game::GameplayPanel& panel = *Hud().GameplayPanel();
    panel.UpdateButtons();
    EXPECT_FALSE(Find("HUD/GameplayPanel/ToDoButton")->ActiveSelf());
    EXPECT_FALSE(Find("HUD/GameplayPanel/PetCollectionButton")->ActiveSelf());
    Hub().TutorialManager()->SetIsCompleted(true);
    panel.UpdateButtons();
    EXPECT_TRUE(Find("HUD/GameplayPanel/ToDoButton")->ActiveSelf());
    EXPECT_TRUE(Find("HUD/GameplayPanel/PetCollectionButton")->ActiveSelf());
}

}  // namespace

namespace {

// The capture pays and saves the reward; the popup only tells the player, so Collect must not pay twice.
TEST_F(GameplayPanelTest, TheStrayRewardPopupShowsTheAmountAndCollectPaysNothingMore) {
    // Read before the popup opens, so a payment made on showing would be noticed as well as one
    // made on collecting.
    const int start = ThePlayer().PrimaryCurrency();
    Hud().ShowShelterReward(80);
    Frames(2);
    EXPECT_EQ(Get<ui::Text>("HUD/ShelterRewardPopup/Amount").GetText(), "80");
    Press("HUD/ShelterRewardPopup/CollectButton");
    EXPECT_EQ(ThePlayer().PrimaryCurrency(), start) << "neither showing nor collecting pays";
    // Gives the popup time to close; it need not be inactive in the very frame of the press.
    Seconds(0.5f);
    EXPECT_FALSE(Find("HUD/ShelterRewardPopup")->ActiveSelf());
}

}  // namespace
