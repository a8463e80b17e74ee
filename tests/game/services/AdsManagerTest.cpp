/*
 * Drives AdsManager against the platform's ad network in a headless game and checks when a reward
 * is paid. A test chooses the network's answer with SetAnswer, requests a video, and then runs
 * frames so that the answer can arrive before anything is counted. Raising RewardedVideoRewarded
 * by hand plays the part of a notice that nobody asked for. The last test follows the reward
 * through the popup to the player's coins.
 */
#include "game/services/AdsManager.h"
#include "game/ui/PoopsRewardPopup.h"
#include "tests/game/services/ServicesTest.h"

using platform::AdAnswer;
using services_test::ServicesTest;

namespace {

class AdsManagerTest : public ServicesTest {
protected:
    AdsManagerTest() {
        Start();
        Frames(2);  // the network's start and the first interstitial arrive
    }
    game::AdsManager& Ads() { return HubComponent<game::AdsManager>(); }
    platform::Ads& Network() { return Services().AdNetwork(); }
    game::PoopsRewardPopup& Popup() {
        return *Rt().Scenes().FindObject("GameManager/PoopsRewardPopup")->GetComponent<game::PoopsRewardPopup>();
    }
};

TEST_F(AdsManagerTest, StartsTheNetworkWithItsSettingAndKeepsAnInterstitialLoaded) {
    EXPECT_TRUE(Network().IsStarted());
    EXPECT_TRUE(Ads().IsInterstitialAvailable());
    Ads().ShowInterstitial();
    EXPECT_FALSE(Ads().IsInterstitialAvailable());
    Frames(2);
    EXPECT_TRUE(Ads().IsInterstitialAvailable()) << "the next one is loaded when the last closes";
}

TEST_F(AdsManagerTest, EachAnswerPaysOnlyWhenTheVideoIsWatched) {
    struct Case {
        AdAnswer answer;
        int paid;
    };
    for (const Case c : {Case{AdAnswer::Complete, 1}, Case{AdAnswer::Skip, 0}, Case{AdAnswer::Fail, 0}}) {
        // The callback holds a reference to this round's counter, so the frames below have to
        // deliver the answer before the round ends.
        int paid = 0;
        Network().SetAnswer(c.answer);
        Ads().ShowRewardVideo([&paid] { ++paid; });
        Frames(2);
        EXPECT_EQ(paid, c.paid) << static_cast<int>(c.answer);
    }
    // The answer is still Fail from the last round of the loop, so the stray notice below must
    // find no callback waiting.
    int paid = 0;
    Ads().ShowRewardVideo([&paid] { ++paid; });
    Frames(2);
    Network().RewardedVideoRewarded().Raise("stray");
    EXPECT_EQ(paid, 0) << "a video that failed to show is owed nothing";
}

TEST_F(AdsManagerTest, AVideoPaysOnceAndOnlyTheLastRequest) {
    int tile = 0;
    int poops = 0;
    // Both requests are made with no frame between them. The Complete answer pays poops once, and
    // tile stays at 0 although a reward does arrive.
    Network().SetAnswer(AdAnswer::Skip);
    Ads().ShowRewardVideo([&tile] { ++tile; });
    Network().SetAnswer(AdAnswer::Complete);
    Ads().ShowRewardVideo([&poops] { ++poops; });
    Frames(2);
    Network().RewardedVideoRewarded().Raise("duplicate");
    EXPECT_EQ(tile, 0) << "the later request replaced the earlier one";
    EXPECT_EQ(poops, 1) << "a duplicate reward notice pays nothing";
}

TEST_F(AdsManagerTest, AvailabilityChangesReachTheSubscribersWhileTheyListen) {
    std::vector<bool> heard;
    const auto token = Ads().RewardedVideoAvailabilityChanged().Subscribe([&](bool ready) { heard.push_back(ready); });
    Network().SetRewardedVideoReady(false);
    Frames(1);
    Ads().RewardedVideoAvailabilityChanged().Unsubscribe(token);
    // This change comes after Unsubscribe, so heard keeps its single false, while the manager's
    // own availability still follows the network.
    Network().SetRewardedVideoReady(true);
    Frames(1);
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_TRUE(Ads().IsRewardedVideoAvailable());
}

TEST_F(AdsManagerTest, APausedGameHoldsTheNetworkBack) {
    Ads().OnApplicationPause(true);
    EXPECT_TRUE(Network().IsPaused());
    Ads().OnApplicationPause(false);
    EXPECT_FALSE(Network().IsPaused());
}

TEST_F(AdsManagerTest, ThePoopRewardIsPaidByTheWatchedVideo) {
    const int coins = ThePlayer().PrimaryCurrency();
    Popup().ShowPopup(300);
    Network().SetAnswer(AdAnswer::Skip);
    Popup().CollectReward();
    Frames(2);
    EXPECT_EQ(ThePlayer().PrimaryCurrency(), coins) << "a skipped video pays nothing";
    EXPECT_TRUE(Popup().Owner().ActiveSelf()) << "the offer stays open for another try";

    Popup().ShowPopup(300);
    Network().SetAnswer(AdAnswer::Complete);
    Popup().CollectReward();
    Frames(2);
    Network().RewardedVideoRewarded().Raise("duplicate");
    // The baseline was read before the skipped video, so with 50 coins at the start this expects
    // 350: a payment for the skip or the duplicate would make it 650.
    EXPECT_EQ(ThePlayer().PrimaryCurrency(), coins + 300) << "paid once";
}

}  // namespace
