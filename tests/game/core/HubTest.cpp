/*
 * Tests the hub as a running game: rewards, settings, remote configuration, scene containers,
 * timers and localised font materials, plus a few utility functions that need no runtime. Most
 * tests accept the privacy policy, load the start scene and then step frames. The remote fetch
 * finishes on a worker thread, so its tests also sleep in real time, because simulated frames
 * alone would not let it finish.
 */
#include "tests/game/core/CoreTest.h"

#include "engine/content/AssetDatabase.h"
#include "game/core/Utils.h"
#include "game/core/localisation/LocalizeMaterialData.h"
#include "game/world/Player.h"

#include <chrono>
#include <limits>
#include <thread>

using core_test::CoreTest;

namespace {

class HubTest : public CoreTest {
protected:
    void StartInWorld() {
        AcceptPrivacy();
        Start();
    }
    // Frames until the condition holds, giving a worker thread real time to finish.
    bool FramesUntil(const std::function<bool()>& condition) {
        // At most 200 rounds of 5 ms, so a fetch has at least a second of real time. The condition
        // is tested before the first frame and once more at the end.
        for (int i = 0; i < 200 && !condition(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Frames(1);
        }
        return condition();
    }
};

TEST_F(HubTest, ThePoopRewardIsOfferedPastTwentyPoopsWhenAVideoIsReady) {
    StartInWorld();
    game::Player& player = *game::Player::Instance();
    Services().AdNetwork().Start("0123abcd");
    Services().AdNetwork().SetRewardedVideoReady(false);
    Frames(1);
    // 25 is already past twenty, so only the lack of a video holds the offer back.
    for (int i = 0; i < 25; ++i) Hub().OnPoopCollected();
    EXPECT_EQ(player.CollectedPoopsRewardAmount(), 25) << "no video: the count keeps rising";

    Services().AdNetwork().SetRewardedVideoReady(true);
    Frames(1);
    // The 26th poop is the first to find a video ready, and the offer resets the count to 0.
    Hub().OnPoopCollected();
    EXPECT_EQ(player.CollectedPoopsRewardAmount(), 0) << "offered, and the count starts again";
    for (int i = 0; i < 20; ++i) Hub().OnPoopCollected();
    EXPECT_EQ(player.CollectedPoopsRewardAmount(), 20) << "exactly twenty offers nothing";
    // The 21st makes the offer: the count has to be above twenty, not equal to it.
    Hub().OnPoopCollected();
    EXPECT_EQ(player.CollectedPoopsRewardAmount(), 0);
}

TEST_F(HubTest, SettingsStayWithinTheirRangesAndIgnoreNaN) {
    StartInWorld();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Hub().SetAudioVolume(0.4f);
    Hub().SetMusicVolume(0.3f);
    Hub().SetTouchSensitivity(3.0f);
    // NaN needs handling of its own: every comparison with it is false, so a plain clamp would let
    // it through. The values set before have to remain.
    Hub().SetAudioVolume(nan);
    Hub().SetMusicVolume(nan);
    Hub().SetTouchSensitivity(nan);
    EXPECT_FLOAT_EQ(Hub().AudioVolume(), 0.4f);
    EXPECT_FLOAT_EQ(Hub().MusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(Hub().TouchSensitivity(), 3.0f);

    // Infinity and out-of-range numbers are not refused but moved to the nearest bound.
    Hub().SetAudioVolume(inf);
    Hub().SetMusicVolume(-2.0f);
    Hub().SetTouchSensitivity(1e30f);
    EXPECT_FLOAT_EQ(Hub().AudioVolume(), 1.0f);
    EXPECT_FLOAT_EQ(Hub().MusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(Hub().TouchSensitivity(), game::GameManager::MAX_TOUCH_SENSITIVITY);
    Hub().SetTouchSensitivity(0.0f);
    EXPECT_FLOAT_EQ(Hub().TouchSensitivity(), game::GameManager::MIN_TOUCH_SENSITIVITY);
}

TEST_F(HubTest, AGoodRemoteFetchIsActivatedOnTheMainThread) {
    // Written before the start, so the file is there when the fetch reads it.
    platform::test::WriteText(Folder() / "remote-config.json", R"({"coins_ball": 40})");
    StartInWorld();
    EXPECT_TRUE(FramesUntil([&] {
        return Services().RemoteConfiguration().GetValue("coins_ball").source == platform::ValueSource::Remote;
    }));
    EXPECT_EQ(Services().RemoteConfiguration().GetValue("coins_ball").number, 40);
}

TEST_F(HubTest, AMissingOrBrokenRemoteFileChangesNothing) {
    for (const char* content : {"", "{not json"}) {
        // The empty string stands for no file at all; only the second case writes one.
        if (*content) platform::test::WriteText(Folder() / "remote-config.json", content);
        Restart();
        StartInWorld();
        Frames(20);
        // There is no change to wait for, so the worker simply gets 20 ms of real time and the
        // frames after it let any result arrive.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Frames(2);
        EXPECT_FALSE(Services().RemoteConfiguration().GetValue("coins_ball").present) << content;
        EXPECT_TRUE(IsLoaded("core_world"));
    }
}

TEST_F(HubTest, ALateFetchAfterShutDownReachesNobody) {
    // Set before the start, so that the fetch is still waiting when the restart ends its runtime.
    // There is no value to compare; the test passes by reaching its end.
    Services().RemoteConfiguration().SetSimulatedLatency(std::chrono::milliseconds(30));
    platform::test::WriteText(Folder() / "remote-config.json", R"({"coins_ball": 40})");
    StartInWorld();
    Restart();  // the runtime goes while the worker still waits
    SUCCEED();
}

TEST_F(HubTest, TheWorldContainersAreOnlyThereWithTheWorld) {
    StartInWorld();
    ASSERT_NE(Hub().FurnitureContainer(), nullptr);
    EXPECT_EQ(Hub().FurnitureContainer()->Owner().Name(), "Furniture");
    EXPECT_EQ(Hub().StrayPetContainer()->Owner().Name(), "StrayPets");
    Hub().LoadShelter();
    Frames(3);
    // The containers go with the world scene, so callers have to ask the hub again after a scene
    // change and expect null.
    EXPECT_EQ(Hub().FurnitureContainer(), nullptr);
    EXPECT_EQ(Hub().PetsContainer(), nullptr);
}

TEST_F(HubTest, WaitForSecondsOfZeroRunsOnTheNextFrame) {
    StartInWorld();
    int calls = 0;
    game::Utils::SetTimeout([&] { ++calls; }, 0, Hub());
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    // The delay is in milliseconds: 100 ms is six frames of 16.7 ms. Five frames are too early and
    // seven are enough, which leaves a frame of margin for rounding.
    game::Utils::SetTimeout([&] { ++calls; }, 100, Hub());
    Frames(5);
    EXPECT_EQ(calls, 1);
    Frames(2);
    EXPECT_EQ(calls, 2);
}

TEST(UtilsTest, PointsTurnAboutTheirPivot) {
    // The point lies at (1, 0, 0) from the pivot. A quarter turn about y makes that (0, 0, -1),
    // and adding the pivot gives (1, 0, 0).
    const engine::Vector3 turned = game::Utils::RotatePointAroundPivot({2, 0, 1}, {1, 0, 1}, {0, 90, 0});
    EXPECT_NEAR(turned.x, 1.0f, 1e-5f);
    EXPECT_NEAR(turned.z, 0.0f, 1e-5f);
}

TEST(UtilsTest, AgentTypesAreFoundByTheirExactName) {
    const std::vector<engine::NavAgentTypeSettings> types = {{.name = "Humanoid"}, {.name = "Hamster"}, {.name = "Hamster"}};
    // Of two types with the same name the first index counts. Case matters, and an unknown name
    // gives -1.
    EXPECT_EQ(game::Utils::GetAgentTypeIDByName(types, "Hamster"), 1);
    EXPECT_EQ(game::Utils::GetAgentTypeIDByName(types, "Humanoid"), 0);
    EXPECT_EQ(game::Utils::GetAgentTypeIDByName(types, "hamster"), -1);
    EXPECT_EQ(game::Utils::GetAgentTypeIDByName(types, "Cat"), -1);
}

TEST_F(HubTest, AFontMaterialFollowsTheLanguageAndFallsBackToTheFirst) {
    ASSERT_TRUE(Services().Terms().LoadFolder(testing_support::FixtureContentRoot() + "/core_terms").IsOk());
    auto* assets = Rt().Service<engine::AssetDatabase>();
    const auto* data = assets->Load<game::LocalizeMaterialData>("defs/core_title_materials.json").ValueOr(nullptr);
    ASSERT_NE(data, nullptr);
    const auto* latin = assets->Load<engine::ui::FontMaterial>("defs/core_font_latin.json").ValueOr(nullptr);
    const auto* bold = assets->Load<engine::ui::FontMaterial>("defs/core_font_bold.json").ValueOr(nullptr);
    EXPECT_EQ(data->GetMaterial(), latin) << "English";
    ASSERT_TRUE(Services().Terms().SetCurrentLanguage("German"));
    EXPECT_EQ(data->GetMaterial(), bold);
    // Asserted, so the language really has changed and the first material comes from the fallback.
    ASSERT_TRUE(Services().Terms().SetCurrentLanguage("Welsh"));
    EXPECT_EQ(data->GetMaterial(), latin) << "a language the asset does not list";
}

}  // namespace
