/*
 * Reads the named WAV file while the asset is validated and keeps the result as an immutable
 * shared clip.
 */
#include "game/core/audio/SoundClip.h"

#include "engine/audio/WavFile.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/LoadContext.h"

#include <filesystem>

namespace game {

void SoundClip::Validate(engine::LoadContext& ctx) {
    ctx.SetField("SoundClip._file");
    if (_file.empty()) ctx.Fail("a sound clip names its WAV file");
    // Without an asset database the root is empty, and a relative file name resolves against the
    // working directory.
    const std::filesystem::path root = ctx.Assets() ? ctx.Assets()->Root() : std::string();
    engine::WavResult read = engine::WavFile::Read((root / _file).string());
    if (!read.clip) ctx.Fail(read.error);
    _clip = std::make_shared<const engine::AudioClip>(std::move(*read.clip));
}

}  // namespace game
