#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

struct WavResult {
    std::optional<AudioClip> clip;
    std::string error;  // names the file when clip is empty
};

// RIFF WAVE files of 16-bit PCM, mono or stereo.
class WavFile {
public:
    // Reads a file; the clip is named after the file without folder and extension.
    static WavResult Read(const std::string& path);
    // Reads WAV bytes; `name` names the clip and the source in errors.
    static WavResult Parse(std::span<const uint8_t> bytes, const std::string& name);
    // Writes a clip; false when the file cannot be written.
    static bool Write(const std::string& path, const AudioClip& clip);
};

}  // namespace engine
