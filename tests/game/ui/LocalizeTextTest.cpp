/*
 * Checks that HUD labels show the text of their term in the current language, using a small set of
 * fixture terms and the privacy popup as the sample. One test switches languages with the popup
 * shown and hidden, the other binds a label to a different term from code.
 */
#include "engine/ui/LocalizeText.h"
#include "engine/ui/Text.h"
#include "game/ui/UIController.h"
#include "tests/game/ui/UiGameTest.h"

using namespace engine;

namespace {

class LocalizeTextTest : public ui_game_test::UiGameTest {
protected:
    // The terms are loaded before the HUD is placed, so labels have texts to look up when they
    // first appear. The popup is then opened because hidden labels are not translated.
    LocalizeTextTest() {
        EXPECT_TRUE(Services().Terms().LoadFolder(std::string(BW_TEST_DIR) + "/fixtures/content/ui/terms").IsOk());
        Place("screens/hud.json");
        game::UIController::Instance()->ShowPrivacyPolicy();
    }

    std::string Label(const std::string& path) { return Find(path)->GetComponent<ui::Text>()->GetText(); }
};

TEST_F(LocalizeTextTest, LabelsFollowTheLanguage) {
    EXPECT_EQ(Label("HUD/PrivacyPopup/AcceptButton/Label"), "Accept");
    ASSERT_TRUE(Services().Terms().SetCurrentLanguage("German"));
    EXPECT_EQ(Label("HUD/PrivacyPopup/AcceptButton/Label"), "Annehmen");
    EXPECT_EQ(Label("HUD/PrivacyPopup/Title"), "Datenschutz");

    // A hidden label is translated when it shows again, not while hidden.
    Find("HUD/PrivacyPopup")->SetActive(false);
    ASSERT_TRUE(Services().Terms().SetCurrentLanguage("English"));
    // Still German: the switch to English has not reached the hidden label.
    EXPECT_EQ(Label("HUD/PrivacyPopup/Title"), "Datenschutz");
    Find("HUD/PrivacyPopup")->SetActive(true);
    EXPECT_EQ(Label("HUD/PrivacyPopup/Title"), "Privacy Policy");
}

TEST_F(LocalizeTextTest, CodeCanBindAnotherTerm) {
    auto* binding = Find("HUD/PrivacyPopup/Title")->GetComponent<ui::LocalizeText>();
    int localised = 0;
    // The listener joins after the label's first translation, so it counts just two: one for
    // SetTerm and one for the change to German.
    binding->OnLocalize().AddListener([&localised] { ++localised; });
    binding->SetTerm("Accept");
    EXPECT_EQ(Label("HUD/PrivacyPopup/Title"), "Accept");
    ASSERT_TRUE(Services().Terms().SetCurrentLanguage("German"));
    EXPECT_EQ(Label("HUD/PrivacyPopup/Title"), "Annehmen");
    EXPECT_EQ(localised, 2) << "after every translation, for the per-language font material";
}

}  // namespace
