/*
 * Converts between clips and RIFF WAVE bytes. Parse checks the 12-byte header, then walks the
 * chunks: the format chunk fills in channels and rate, the first data chunk ends the walk with the
 * samples, and other chunks are skipped. Write builds the whole file in memory, with one 16-byte
 * format chunk and one data chunk, and saves it in one go.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

namespace {

constexpr uint16_t PCM = 1;
constexpr uint16_t EXTENSIBLE = 0xFFFE;

// Little-endian: 80 BB 00 00 reads as 48000. The caller makes sure four bytes are there. The top
// byte is widened first, as shifting it as an int could reach the sign bit.
uint32_t ReadU32(std::span<const uint8_t> bytes, size_t at) {
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

uint16_t ReadU16(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

bool IsTag(std::span<const uint8_t> bytes, size_t at, const char* tag) {
    return std::equal(tag, tag + 4, bytes.begin() + at);
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

WavResult WavFile::Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {std::nullopt, path + ": cannot open file"};
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    WavResult result = Parse(bytes, path);
    // Parse got the full path for its error texts; the clip itself keeps just the stem, so
    // "sounds/hit.wav" becomes "hit".
    if (result.clip) result.clip->name = std::filesystem::path(path).stem().string();
    return result;
}

WavResult WavFile::Parse(std::span<const uint8_t> bytes, const std::string& name) {
    const auto fail = [&name](const std::string& what) { return WavResult{std::nullopt, name + ": " + what}; };
    if (bytes.size() < 12 || !IsTag(bytes, 0, "RIFF") || !IsTag(bytes, 8, "WAVE")) return fail("not a WAV file");
    AudioClip clip{name, 0, 0, {}};
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = ReadU32(bytes, at + 4);
        const size_t body = at + 8;
        // The loop condition keeps body within the data, so this subtraction can't wrap, while
        // body + size could where size_t is 32 bits.
        if (size > bytes.size() - body) return fail("chunk runs past the end of the file");
        if (IsTag(bytes, at, "fmt ")) {
            if (size < 16) return fail("format chunk too short");
            const uint16_t format = ReadU16(bytes, body);
            clip.channels = ReadU16(bytes, body + 2);
            clip.sampleRate = static_cast<int>(ReadU32(bytes, body + 4));
            const uint16_t bits = ReadU16(bytes, body + 14);
            if ((format != PCM && format != EXTENSIBLE) || bits != 16) return fail("only 16-bit PCM is supported");
            if (clip.channels != 1 && clip.channels != 2) return fail("only mono and stereo are supported");
            // A rate too big for int turned negative in the cast, so this refuses it along with 0.
            if (clip.sampleRate <= 0) return fail("bad sample rate");
            haveFormat = true;
        } else if (IsTag(bytes, at, "data")) {
            if (!haveFormat) return fail("data before the format chunk");
            clip.samples.resize(size / 2);
            for (size_t i = 0; i < clip.samples.size(); ++i) {
                clip.samples[i] = static_cast<int16_t>(ReadU16(bytes, body + 2 * i));
            }
            return {std::move(clip), {}};
        }
        // A 5-byte chunk takes 6 bytes after its header.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return fail("no data chunk");
}

bool WavFile::Write(const std::string& path, const AudioClip& clip) {
    const auto dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
    const auto channels = static_cast<uint16_t>(clip.channels);
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    // Counts what follows this field: 4 for WAVE, 24 for the format chunk and 8 for the data
    // header make 36, plus the samples.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, PCM);
    PutU16(out, channels);
    PutU32(out, static_cast<uint32_t>(clip.sampleRate));
    // Bytes per second: 48000 Hz stereo gives 48000 * 2 * 2 = 192000.
    PutU32(out, static_cast<uint32_t>(clip.sampleRate) * channels * 2);
    PutU16(out, static_cast<uint16_t>(channels * 2));
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (const int16_t sample : clip.samples) PutU16(out, static_cast<uint16_t>(sample));
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

}  // namespace engine
