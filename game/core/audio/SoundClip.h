#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/content/Asset.h"
#include "engine/content/TypeBuilder.h"

#include <memory>
#include <string>

namespace game {

// A sound clip in content: a definition naming a WAV file under content/, read once.
//   {"format": 1, "type": "SoundClip", "_file": "sounds/click.wav"}
class SoundClip : public engine::Asset {
public:
    const std::shared_ptr<const engine::AudioClip>& Clip() const { return _clip; }

    // Reads the WAV; a missing or broken file refuses the asset.
    void Validate(engine::LoadContext& ctx) override;

    static void Describe(engine::TypeBuilder<SoundClip>& t) { t.Field("_file", &SoundClip::_file); }

private:
    std::string _file;
    std::shared_ptr<const engine::AudioClip> _clip;
};

}  // namespace game
