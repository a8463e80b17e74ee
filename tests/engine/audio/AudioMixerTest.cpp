/*
 * Plays short clips through an AudioMixer and checks voices, positions, mixed samples and the
 * events an AudioRecorder notes. Time moves in two ways: the recorder's Update passes seconds
 * without making sound, and Mix passes the length of the frames it writes. The voice handles
 * returned by Play and PlayOneShot are used to follow each voice until it stops or ends.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRecorder.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

// A clip of one constant level, so mixed amplitudes are easy to predict.
std::shared_ptr<const AudioClip> Level(const char* name, int16_t level, int frames, int rate = 100) {
    // At the default rate of 100 Hz one frame lasts 0.01 s, which keeps the sums in the tests
    // simple.
    return std::make_shared<const AudioClip>(AudioClip{name, rate, 1, std::vector<int16_t>(frames, level)});
}

class AudioMixerTest : public ::testing::Test {
protected:
    AudioMixer _mixer;
    // Declared after the mixer because it is built from it; members are made in the order they are
    // declared.
    AudioRecorder _recorder{_mixer};
    // Lasts 0.5 s, the length that the times in the tests are based on.
    std::shared_ptr<const AudioClip> _beep =
        std::make_shared<const AudioClip>(AudioClip::Tone("beep", 440.0f, 0.5f));
};

}  // namespace

TEST_F(AudioMixerTest, RecordsPlayAndStopWithTheirSettingsAndTime) {
    _recorder.Update(1.25);
    const VoiceHandle voice = _mixer.Play(_beep, {0.4f, 1.5f, true});
    ASSERT_TRUE(_mixer.IsPlaying(voice));
    _recorder.Update(0.1);
    _mixer.Stop(voice);
    EXPECT_FALSE(_mixer.IsPlaying(voice));
    _mixer.Stop(voice);  // a second stop is nothing

    const auto& events = _recorder.Events();
    // Two events only: the second stop finds nothing playing and leaves no record.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, AudioEventKind::Play);
    EXPECT_EQ(events[0].clip, "beep");
    EXPECT_FLOAT_EQ(events[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(events[0].pitch, 1.5f);
    EXPECT_TRUE(events[0].loop);
    EXPECT_DOUBLE_EQ(events[0].time, 1.25);
    EXPECT_EQ(events[1].kind, AudioEventKind::Stop);
    EXPECT_EQ(events[1].voice, voice);
    EXPECT_DOUBLE_EQ(events[1].time, 1.35);
}

TEST_F(AudioMixerTest, OneShotEndsAfterItsLengthScaledByPitch) {
    const VoiceHandle normal = _mixer.PlayOneShot(_beep, 0.7f);
    // At pitch 2 the 0.5 s clip lasts 0.25 s, so this voice ends during the second update, at 0.3
    // s.
    const VoiceHandle fast = _mixer.Play(_beep, {1.0f, 2.0f, false});
    _recorder.Update(0.2);
    EXPECT_NEAR(_mixer.Position(normal), 0.2, 1e-9);
    EXPECT_NEAR(_mixer.Position(fast), 0.4, 1e-9);
    _recorder.Update(0.1);
    EXPECT_TRUE(_mixer.IsPlaying(normal));
    EXPECT_FALSE(_mixer.IsPlaying(fast));
    // Brings the time to 0.49 s, just short of the end; the next update passes it at 0.51 s.
    _recorder.Update(0.19);
    EXPECT_TRUE(_mixer.IsPlaying(normal));
    _recorder.Update(0.02);
    EXPECT_FALSE(_mixer.IsPlaying(normal));
    EXPECT_EQ(_recorder.Count(AudioEventKind::End, "beep"), 2);
    EXPECT_EQ(_mixer.PlayingCount(), 0);
    // A voice that has ended reports position 0, not its last one.
    EXPECT_DOUBLE_EQ(_mixer.Position(normal), 0.0);
}

TEST_F(AudioMixerTest, LoopsWrapInsteadOfEnding) {
    const VoiceHandle voice = _mixer.Play(_beep, {1.0f, 1.0f, true});
    _recorder.Update(1.2);
    EXPECT_TRUE(_mixer.IsPlaying(voice));
    // 1.2 s is two full passes of 0.5 s and 0.2 s of a third.
    EXPECT_NEAR(_mixer.Position(voice), 0.2, 1e-6);
    _mixer.SetLoop(voice, false);
    // With looping off, 0.2 + 0.31 passes the end at 0.5, and the voice ends in place of wrapping.
    _recorder.Update(0.31);
    EXPECT_FALSE(_mixer.IsPlaying(voice));
}

TEST_F(AudioMixerTest, StaleHandlesStayStoppedWhenTheirVoiceIsReused) {
    const VoiceHandle first = _mixer.PlayOneShot(_beep);
    _mixer.Stop(first);
    const VoiceHandle second = _mixer.PlayOneShot(_beep);
    // The index is the same, so the handle must carry something more to tell the old voice from
    // the new one.
    EXPECT_EQ(second.index, first.index) << "the freed voice is reused";
    EXPECT_FALSE(_mixer.IsPlaying(first));
    // Calls through the old handle must not reach the voice that now uses its place.
    _mixer.Stop(first);
    _mixer.SetVolume(first, 0.0f);
    EXPECT_TRUE(_mixer.IsPlaying(second));
    EXPECT_FALSE(_mixer.IsPlaying(VoiceHandle{}));
    // Without a clip no voice starts, and the empty handle comes back.
    EXPECT_EQ(_mixer.Play(nullptr), VoiceHandle{});
}

TEST_F(AudioMixerTest, RefusesVoicesBeyondThePool) {
    // No time passes in the loop, so each beep keeps its voice and the pool fills up.
    for (size_t i = 0; i < AudioMixer::MAX_VOICES; ++i) ASSERT_TRUE(_mixer.IsPlaying(_mixer.PlayOneShot(_beep)));
    EXPECT_FALSE(_mixer.IsPlaying(_mixer.PlayOneShot(_beep)));
    _mixer.StopAll();
    EXPECT_EQ(_mixer.PlayingCount(), 0);
    EXPECT_EQ(_recorder.Count(AudioEventKind::Stop, "beep"), static_cast<int>(AudioMixer::MAX_VOICES));
}

TEST_F(AudioMixerTest, ListenerAndVoiceVolumesScaleTheMix) {
    // 16384 of 32768 is a level of 0.5, multiplied by both volumes. The last row shows a listener
    // volume of 2 limited to 1.
    const struct {
        float listener;
        float voice;
        float expected;
    } cases[] = {{1.0f, 1.0f, 0.5f}, {0.5f, 1.0f, 0.25f}, {0.5f, 0.5f, 0.125f}, {0.0f, 1.0f, 0.0f}, {2.0f, 1.0f, 0.5f}};
    for (const auto& c : cases) {
        AudioMixer mixer;
        mixer.SetListenerVolume(c.listener);
        mixer.Play(Level("half", 16384, 1000), {c.voice, 1.0f, false});
        // Four frames of two channels.
        float out[8];
        mixer.Mix(out, 4, 100);
        for (const float sample : out) EXPECT_NEAR(sample, c.expected, 1e-6f) << c.listener << " x " << c.voice;
    }
}

TEST_F(AudioMixerTest, MixingResamplesByPitchAndAddsVoices) {
    // 10 frames at 100 Hz mixed at 100 Hz and pitch 2 run out after 5 output frames.
    const VoiceHandle voice = _mixer.Play(Level("short", 8192, 10), {1.0f, 2.0f, false});
    _mixer.PlayOneShot(Level("long", 8192, 100));
    float out[16];
    _mixer.Mix(out, 8, 100);
    EXPECT_NEAR(out[0], 0.5f, 1e-6f) << "two voices of 0.25 add";
    EXPECT_NEAR(out[1], 0.5f, 1e-6f) << "mono plays on both sides";
    // Sample 14 is the left side of frame 7, after the short clip ran out at frame 5.
    EXPECT_NEAR(out[14], 0.25f, 1e-6f) << "the short one has ended";
    EXPECT_FALSE(_mixer.IsPlaying(voice));
    EXPECT_EQ(_recorder.Count(AudioEventKind::End, "short"), 1);
    // Mixing moves the clock by itself: 8 frames at 100 Hz are 0.08 s.
    EXPECT_NEAR(_mixer.Time(), 0.08, 1e-9);
}

TEST_F(AudioMixerTest, ClampsSettingsToTheirRanges) {
    const VoiceHandle voice = _mixer.Play(_beep, {3.0f, -1.0f, false});
    EXPECT_FLOAT_EQ(_recorder.Events().back().volume, 1.0f);
    EXPECT_FLOAT_EQ(_recorder.Events().back().pitch, 0.0f);
    _recorder.Update(10.0);
    EXPECT_TRUE(_mixer.IsPlaying(voice)) << "pitch 0 holds still";
    _mixer.SetPitch(voice, 100.0f);
    // At the highest pitch the 0.5 s beep needs 0.5 / MAX_PITCH seconds; the small extra carries
    // it past the end despite rounding.
    _recorder.Update(0.5 / AudioMixer::MAX_PITCH + 1e-6);
    EXPECT_FALSE(_mixer.IsPlaying(voice));
}
