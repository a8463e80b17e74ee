/*
 * Writes clips to WAV files and reads them back, hands damaged byte buffers to the in-memory
 * parser, and opens the audio output on SDL's dummy driver. The damaged buffers are edits of bytes
 * that the writer itself produced, so they depend on the header layout it emits. Reading and
 * parsing both return a result that holds either a clip or an error text beginning with the
 * source's name.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace engine;

TEST(WavFileTest, WritesAndReadsStereoAndMonoClips) {
    const std::filesystem::path dir(testing::TempDir());
    // The samples take in both ends of the 16-bit range, and six samples over two channels make
    // three frames.
    const AudioClip stereo{"x", 44100, 2, {0, 1, -1, 32767, -32768, 1234}};
    const AudioClip tone = AudioClip::Tone("tone", 880.0f, 0.25f);
    for (const AudioClip* clip : {&stereo, &tone}) {
        const std::string path = (dir / "bw_wav_test.wav").string();
        ASSERT_TRUE(WavFile::Write(path, *clip));
        const WavResult read = WavFile::Read(path);
        ASSERT_TRUE(read.clip) << read.error;
        // A clip read back is named after the file's stem, not after the clip that was written:
        // "x" and "tone" both return as "bw_wav_test".
        EXPECT_EQ(read.clip->name, "bw_wav_test");
        EXPECT_EQ(read.clip->sampleRate, clip->sampleRate);
        EXPECT_EQ(read.clip->channels, clip->channels);
        EXPECT_EQ(read.clip->samples, clip->samples);
        std::filesystem::remove(path);
    }
    EXPECT_EQ(stereo.FrameCount(), 3);
    EXPECT_NEAR(tone.Duration(), 0.25, 1e-4);
}

TEST(WavFileTest, RefusesWhatItCannotPlayNamingTheSource) {
    AudioClip clip{"x", 8000, 1, {1, 2, 3, 4}};
    const std::string path = (std::filesystem::path(testing::TempDir()) / "bw_wav_bad.wav").string();
    ASSERT_TRUE(WavFile::Write(path, clip));
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> good{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::filesystem::remove(path);

    std::vector<uint8_t> eightBit = good;
    // In the plain 44-byte PCM header, byte 34 is the low byte of the bits per sample and byte 22,
    // edited below, the low byte of the channel count.
    eightBit[34] = 8;
    // Four mono samples take eight bytes, so cutting four leaves a data chunk whose stated size
    // reaches past the end.
    std::vector<uint8_t> truncated(good.begin(), good.end() - 4);
    std::vector<uint8_t> surround = good;
    surround[22] = 6;
    const struct {
        std::vector<uint8_t> bytes;
        const char* message;
    } cases[] = {
        {eightBit, "sfx.wav: only 16-bit PCM is supported"},
        {truncated, "sfx.wav: chunk runs past the end of the file"},
        {surround, "sfx.wav: only mono and stereo are supported"},
        {{'n', 'o', 'p', 'e'}, "sfx.wav: not a WAV file"},
    };
    for (const auto& c : cases) {
        const WavResult result = WavFile::Parse(c.bytes, "sfx.wav");
        EXPECT_FALSE(result.clip);
        EXPECT_EQ(result.error, c.message);
    }
    // The unedited bytes still parse, which ties each refusal above to its edit.
    EXPECT_TRUE(WavFile::Parse(good, "sfx.wav").clip);
    EXPECT_EQ(WavFile::Read("/nowhere/x.wav").error, "/nowhere/x.wav: cannot open file");
}

TEST(SdlAudioOutputTest, OpensQuietlyWithoutASoundCard) {
    // SDL picks its driver from the environment when audio starts, so this has to come before the
    // output is constructed.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioMixer mixer;
    SdlAudioOutput output(mixer);
    EXPECT_TRUE(output.IsOpen());
    EXPECT_EQ(output.DriverName(), "dummy");
}
