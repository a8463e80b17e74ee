/*
 * Checks which ways of ending a run save the game, using the play time in save.json as the
 * measure. A first run with CONSENT makes the baseline save; a second run on the same folder adds
 * PLAY and then the ending under test. The saved time grows by at least PLAY_SECONDS only if that
 * ending saved.
 */
#include "app/Application.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/ShippedGame.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>

using platform::test::LogCapture;
using platform::test::ReadText;
using platform::test::TempFolder;
using Json = nlohmann::ordered_json;

namespace {

constexpr const char* CONSENT = "frames 5\npress HUD/PrivacyPopup/AcceptButton\nseconds 2\n";
// Play time after the save the game makes by itself on entering the world.
constexpr const char* PLAY = "seconds 3\n";
// Must match the seconds in PLAY, since the tests compare saved times against it.
constexpr double PLAY_SECONDS = 3.0;

class RunEndScenarioTest : public ::testing::Test {
protected:
    int Play(const std::string& script, const std::function<void(app::AppOptions&)>& adjust = {}) {
        const auto file = _folder / "run.txt";
        // The temporary stream closes at the end of this statement, so the script is fully on disk
        // before the game reads it.
        std::ofstream(file) << script;
        app::AppOptions options = testing_support::ShippedGameOptions(_folder / "data", file);
        // Runs last so that a test can override the shipped options; an empty function leaves them
        // alone.
        if (adjust) adjust(options);
        return app::Application(options).Run();
    }
    double SavedPlayTime() const {
        const Json save = Json::parse(ReadText(_folder / "data" / "save.json"));
        return save["SavPlayer"]["SavGameplayDuration"].get<double>();
    }

    TempFolder _folder;
};

TEST_F(RunEndScenarioTest, EveryEndOfAHeadlessRunSavesAsAWindowCloseDoes) {
    // The last two scripts ask for an hour, so the option ends the run: 400 frames at 60 a second
    // are about 6.7 seconds, which still covers the 3 of PLAY.
    const std::pair<const char*, std::function<void(app::AppOptions&)>> endings[] = {
        {"", {}},  // the script's end
        {"quit\n", {}},
        {"seconds 3600\n", [](app::AppOptions& o) { o.frames = 400; }},
        {"seconds 3600\n", [](app::AppOptions& o) { o.seconds = 7.0; }},
    };
    for (const auto& [ending, adjust] : endings) {
        ASSERT_EQ(Play(CONSENT), 0);
        const double before = SavedPlayTime();
        ASSERT_EQ(Play(std::string(PLAY) + ending, adjust), 0);
        EXPECT_GE(SavedPlayTime(), before + PLAY_SECONDS) << "ending \"" << ending << "\"";
        // Without the old save and consent, the next CONSENT run starts as a new game and meets
        // the popup again.
        std::filesystem::remove_all(_folder / "data");
    }
}

TEST_F(RunEndScenarioTest, AScriptErrorSavesNothing) {
    ASSERT_EQ(Play(CONSENT), 0);
    const double before = SavedPlayTime();
    EXPECT_EQ(Play(std::string(PLAY) + "press Nowhere\n"), 2);
    // The save on entering the world may raise the time a little, so the check is for less than
    // the full 3 seconds, not for equality.
    EXPECT_LT(SavedPlayTime(), before + PLAY_SECONDS);
}

// Sets or clears an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // Copied into a string because the setenv below may invalidate the pointer getenv gave. A
        // variable that was not set leaves _old empty, and the destructor unsets it again.
        if (const char* old = std::getenv(name)) _old = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (_old) ::setenv(_name, _old->c_str(), 1);
        else ::unsetenv(_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Not copied: the name must outlive the object, as the string literals used here do.
    const char* _name;
    std::optional<std::string> _old;
};

TEST_F(RunEndScenarioTest, AWindowWithoutADisplayFailsAtOnceAndSuggestsHeadless) {
    const ScopedEnv x11("DISPLAY", nullptr);
    const ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    const ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    LogCapture log;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Play("", [](app::AppOptions& o) {
                  o.headless = false;
                  o.script.reset();
                  o.frames = 600;  // ten seconds of frames, were a window to open unseen
              }),
              1);
    // Half of the ten seconds that 600 frames would take, so a run that played its frames in real
    // time fails here.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_TRUE(log.Contains("--headless"));
}

}  // namespace
