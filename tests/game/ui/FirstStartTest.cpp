/*
 * Starts the game from its start scene, once with no consent stored and once with it, and checks
 * whether the privacy popup appears. The first test accepts by touch and then follows the result
 * into the preferences, the popup and the analytics log.
 */
#include "game/core/GameManager.h"
#include "game/ui/PrivacyPolicyPopup.h"
#include "tests/game/ui/UiGameTest.h"

using namespace engine;

namespace {

// The shipped start scene with the HUD and the fade placed as the start scene places them.
class FirstStartTest : public ui_game_test::UiGameTest {
protected:
    void Start() {
        // The callback adds the HUD and the fade only where the scene has none, so neither is ever
        // placed twice.
        Rt().Scenes().LoadScene("start", LoadMode::Single, [this](Scene&) {
            if (!Find("HUD")) Place("screens/hud.json");
            if (!Find("Fade")) Place("screens/fade.json");
        });
        Seconds(0.5f);
    }
};

TEST_F(FirstStartTest, AcceptingThePrivacyPopupGivesConsentAndStartsTheGame) {
    Start();
    GameObject* popup = Find("HUD/PrivacyPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->ActiveInHierarchy()) << "a first start shows the privacy popup";
    EXPECT_FALSE(game::GameManager::Instance()->IsPrivacyPolicyAccepted());

    // Where a player's finger lands on the accept button.
    const RectF accept = Find("HUD/PrivacyPopup/AcceptButton")->GetComponent<ui::RectTransform>()->ScreenRect();
    // The touch goes down and up on the centre of the button's screen rectangle, so the input path
    // is tested along with the button's action.
    Ui().Input().TouchDown(0, {accept.x + accept.width / 2, accept.y + accept.height / 2});
    Ui().Input().TouchUp(0, {accept.x + accept.width / 2, accept.y + accept.height / 2});
    Seconds(1.0f);

    EXPECT_EQ(Services().Prefs().GetInt(game::GameManager::PREFS_PRIVACY_POLICY), 1);
    EXPECT_EQ(Services().Prefs().GetInt(game::PrivacyPolicyPopup::PREF_IS_PRIVACY_POLICY_SHOWN), 1);
    EXPECT_FALSE(popup->ActiveSelf());
    const std::string log = AnalyticsLog();
    EXPECT_LT(log.find("EVENT_PRIVACY_POLICY_SHOWN"), log.find("EVENT_PRIVACY_POLICY_ACCEPTED"));
}

TEST_F(FirstStartTest, ALaterStartShowsNoPopup) {
    // Consent has to be stored before Start, so that the start scene already finds it when it
    // decides about the popup.
    ASSERT_TRUE(Services().Prefs().SetInt(game::GameManager::PREFS_PRIVACY_POLICY, 1).IsOk());
    Start();
    EXPECT_FALSE(Find("HUD/PrivacyPopup")->ActiveSelf());
}

}  // namespace
