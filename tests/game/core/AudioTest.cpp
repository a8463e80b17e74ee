/*
 * Tests music, sound sets, footsteps and volume settings by driving the audio manager and reading
 * back the music source and a recorder that logs each clip played. SetUp starts the game, waits
 * until the first track is in and clears the recorder, so play counts in a test cover only what
 * that test caused. Fades run on simulated time, which is why the tests step by exact fractions of
 * a second.
 */
#include "tests/game/core/CoreTest.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "game/core/audio/AudioClipHolder.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/NPCAudioController.h"
#include "game/core/LoadingManager.h"

#include <set>

using core_test::CoreTest;

namespace {

class AudioTest : public CoreTest {
protected:
    void SetUp() override {
        // Comes before Start, so the consent is already stored when the hub first runs.
        AcceptPrivacy();
        Start();
        Seconds(2.0f);  // the first world music is in
        Recorder().Clear();
    }
    game::AudioManager& Audio() { return *Hub().AudioManager(); }
    engine::AudioSource& Music() {
        // Looked up by its path on each call, so no reference to the source is kept between calls.
        return *Rt().Scenes().FindObject("GameManager/Music")->GetComponent<engine::AudioSource>();
    }
    engine::AudioRecorder& Recorder() { return *engine::AudioSource::Recorder(); }
    game::AudioClipHolder& Holder(const std::string& path) {
        return *Rt().Service<engine::AssetDatabase>()->Load<game::AudioClipHolder>(path).Value();
    }
    int Plays(const std::string& clip) { return Recorder().Count(engine::AudioEventKind::Play, clip); }
};

TEST_F(AudioTest, EachArrivalFadesToTheNextTrack) {
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().Clip()->name, "core_music_b") << "the first pick is the one after the authored index";
    EXPECT_FLOAT_EQ(Music().Volume(), 0.5f);

    Audio().SetShopMusic();
    Seconds(0.25f);
    // A quarter of a second brings 0.5 down to 0.25, so the whole way down takes about half a
    // second. The tolerance of 0.03 is a little under two frames of that fade.
    EXPECT_NEAR(Music().Volume(), 0.25f, 0.03f) << "halfway down from the ceiling";
    Seconds(0.35f);
    // 0.6 seconds in, the old track has faded out and the new one has started.
    EXPECT_EQ(Plays("core_music_a"), 1);
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(Music().Volume(), 0.5f);
    Audio().SetAdditionalMusic();
    Seconds(2.0f);
    // The play of this clip during SetUp was cleared, so one play here means the set came back to
    // it.
    EXPECT_EQ(Plays("core_music_b"), 1) << "the set wraps";
}

TEST_F(AudioTest, StoppingKeepsTheTrackAndStartingPlaysItAgain) {
    Audio().StopMusic();
    Seconds(1.0f);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_EQ(Music().Clip()->name, "core_music_b");
    Audio().StartMusic();
    Seconds(2.0f);
    // Starting again replays the kept clip and does not move on to the next one.
    EXPECT_EQ(Plays("core_music_b"), 1);
    EXPECT_EQ(Plays("core_music_a"), 0);
}

TEST_F(AudioTest, ANewVolumeHoldsAtOnceAndCapsLaterFades) {
    Hub().SetMusicVolume(0.2f);
    EXPECT_FLOAT_EQ(Music().Volume(), 0.2f);
    Audio().SetWorldMusic();
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(Music().Volume(), 0.2f);
}

TEST_F(AudioTest, SettingsSavedMidFadeKeepTheCeiling) {
    Audio().SetShopMusic();
    Seconds(0.3f);
    // Makes sure the fade is under way; at full volume the saved value would prove nothing.
    ASSERT_LT(Music().Volume(), 0.4f);
    Hub().LoadingManager()->SaveGameSettings();
    // What is saved is the chosen volume, not the lower one the source has at that moment.
    EXPECT_FLOAT_EQ(SaveFile()["SavGameManager"]["SavMusicVolume"].get<float>(), 0.5f);
}

TEST_F(AudioTest, UiSoundsAreThrottledAndEmptySetsPlayNothing) {
    Audio().PlayOneShotUI(&Holder("defs/core_clicks.json"));
    Audio().PlayOneShotUI(&Holder("defs/core_clicks.json"));
    Frames(1);
    Audio().PlayOneShotUI(&Holder("defs/core_silence.json"));
    Audio().PlayOneShotUI(nullptr);
    Frames(1);
    // The two calls in one frame gave a single play. Either clip may have been picked, so both are
    // counted.
    EXPECT_EQ(Plays("core_click_a") + Plays("core_click_b"), 1);
    Audio().PlayOneShotUI(&Holder("defs/core_clicks.json"));
    EXPECT_EQ(Plays("core_click_a") + Plays("core_click_b"), 2);
}

TEST_F(AudioTest, SoundSetsPickInTurnOrAtRandomWithoutRepeats) {
    game::AudioClipHolder& clicks = Holder("defs/core_clicks.json");
    const game::AudioClipData* previous = clicks.GetRandomAudioClip();
    for (int i = 0; i < 50; ++i) {
        const game::AudioClipData* next = clicks.GetRandomAudioClip();
        ASSERT_NE(next, previous);
        previous = next;
    }
    const game::AudioClipData* first = clicks.GetNextAudioClip();
    EXPECT_NE(clicks.GetNextAudioClip(), first);
    // The set holds two clips, so the third pick in turn is the first one again.
    EXPECT_EQ(clicks.GetNextAudioClip(), first);
    game::AudioClipHolder& silence = Holder("defs/core_silence.json");
    EXPECT_EQ(silence.GetRandomAudioClip(), nullptr);
    EXPECT_EQ(silence.GetNextAudioClip(), nullptr);
}

TEST_F(AudioTest, FootstepsCloserThanTheMinimalDelayAreDropped) {
    const auto* resident = Rt().Service<engine::AssetDatabase>()->Load<engine::Template>("templates/core_resident.json").ValueOr(nullptr);
    game::NPCAudioController& steps = *engine::Instantiate(*resident)->GetComponent<game::NPCAudioController>();
    const auto footsteps = [&] { return Plays("core_click_a") + Plays("core_click_b"); };
    steps.PlayFootStep();
    Frames(2);  // 0.033 s
    steps.PlayFootStep();
    EXPECT_EQ(footsteps(), 1);
    Frames(2);
    // Four frames, about 0.067 s, after the last step heard but only two after the dropped one. It
    // plays, so the delay is measured from the last step that sounded, and a dropped step does not
    // extend it.
    steps.PlayFootStep();
    EXPECT_EQ(footsteps(), 2);
}

TEST_F(AudioTest, TheListenerVolumeIsTheAudioSetting) {
    Hub().SetAudioVolume(0.4f);
    EXPECT_FLOAT_EQ(engine::AudioSource::ListenerVolume(), 0.4f);
    EXPECT_FLOAT_EQ(Audio().AudioVolume(), 0.4f);
}

}  // namespace
