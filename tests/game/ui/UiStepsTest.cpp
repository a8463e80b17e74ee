/*
 * Runs the whole application without a window, steered by a small text script of frames, presses,
 * taps and screenshots. Each run writes its script into a temporary folder, places the HUD and
 * returns the application's exit status, 0 when the script went through and 2 when a step could
 * not be carried out. The application is kept after the run, so the tests can still read its
 * preferences and scene objects.
 */
#include "app/Application.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"
#include "game/core/GameManager.h"
#include "game/ui/PrivacyPolicyPopup.h"
#include "game/ui/UIController.h"
#include "platform/Platform.h"
#include "tests/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {

// A headless run of the app on the shipped content with the HUD placed before it starts (it is
// kept across the start scene's load), driven by a script.
class UiStepsTest : public ::testing::Test {
protected:
    int Run(const std::string& script) {
        platform::test::WriteText(_folder / "script.txt", script);
        app::AppOptions options;
        options.headless = true;
        options.dataDir = (_folder / "data").string();
        options.script = (_folder / "script.txt").string();
        // Assigning the new application alone would build it while the old one still lives. The
        // reset ends the earlier run first when a test calls Run more than once.
        _app.reset();
        _app = std::make_unique<app::Application>(options);
        auto* hud = _app->Runtime().Service<AssetDatabase>()->Load<Template>("screens/hud.json").ValueOr(nullptr);
        Instantiate(*hud);
        return _app->Run();
    }
    std::string Path(const std::string& name) const { return (_folder / name).string(); }

    // Members are destroyed in reverse order, so the folder outlasts the application that works in
    // it.
    platform::test::TempFolder _folder;
    std::unique_ptr<app::Application> _app;
};

TEST_F(UiStepsTest, PressingAcceptByPathGivesConsent) {
    // The first 30 frames bring the popup up on a fresh data folder, and the last 30 let it fade
    // out before its object is checked.
    ASSERT_EQ(Run("frames 30\npress HUD/PrivacyPopup/AcceptButton\nframes 30\n"), 0);
    EXPECT_EQ(_app->Platform().Prefs().GetInt(game::GameManager::PREFS_PRIVACY_POLICY), 1);
    EXPECT_FALSE(_app->Runtime().Scenes().FindObject("HUD/PrivacyPopup")->ActiveSelf());
}

TEST_F(UiStepsTest, APressThatCannotLandStopsTheScript) {
    EXPECT_EQ(Run("frames 2\npress HUD/Nothing\n"), 2);
    EXPECT_EQ(Run("frames 2\npress HUD/RateUsPopup\n"), 2) << "an inactive object";
    EXPECT_EQ(Run("frames 2\ntap 10\n"), 2) << "a tap needs two coordinates";
}

TEST_F(UiStepsTest, ATapLandsOnTheControlUnderIt) {
    ASSERT_EQ(Run("frames 30\ntap 1210 750\nframes 30\n"), 0);
    EXPECT_EQ(_app->Platform().Prefs().GetInt(game::GameManager::PREFS_PRIVACY_POLICY), 1)
        << "the accept button lies at 1210, 750 on the headless screen";
}

// The one UI test that needs GL: the popup drawn offscreen into a PNG.
TEST_F(UiStepsTest, AScreenshotShowsThePopup) {
    // Set before the application is created, and the last argument replaces any value already in
    // the environment. No sound device is needed then.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string shot = Path("popup.png");
    const int status = Run("frames 30\nscreenshot " + shot + "\n");
    // Skips only if the run failed and left no picture. A failed run that did write one goes on
    // and fails at the next check.
    if (status != 0 && !std::filesystem::exists(shot)) GTEST_SKIP() << "no offscreen OpenGL here";
    ASSERT_EQ(status, 0);
    std::string error;
    const std::optional<Bitmap> picture = Bitmap::Load(shot, error);
    ASSERT_TRUE(picture) << error;
    ASSERT_EQ(picture->width, RenderService::HEADLESS_WIDTH);
    ASSERT_EQ(picture->height, RenderService::HEADLESS_HEIGHT);

    const RectF accept =
        _app->Runtime().Scenes().FindObject("HUD/PrivacyPopup/AcceptButton")->GetComponent<ui::RectTransform>()->ScreenRect();
    // Sampled 30 pixels in from the button's left edge, at half its height.
    const uint32_t centre = picture->PixelAt(static_cast<int>(accept.x + 30), static_cast<int>(accept.y + accept.height / 2));
    // A pixel holds red in its top byte and green in the next: 0x20C04000 gives red 32 and green
    // 192, which passes because 192 is more than 62.
    const int red = static_cast<int>(centre >> 24);
    const int green = static_cast<int>((centre >> 16) & 0xff);
    EXPECT_GT(green, red + 30) << "the green accept button, got " << std::hex << centre;
    // Counts the samples that differ from the corner pixel, not the number of colours. One pixel
    // in 64 is sampled, so 2000 stand for about 128000 pixels.
    int distinct = 0;
    const uint32_t corner = picture->PixelAt(0, 0);
    for (int y = 0; y < picture->height; y += 8) {
        for (int x = 0; x < picture->width; x += 8) distinct += picture->PixelAt(x, y) != corner ? 1 : 0;
    }
    EXPECT_GT(distinct, 2000) << "not blank";
}

}  // namespace
