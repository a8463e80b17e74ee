#pragma once

#include "engine/content/Asset.h"

namespace game {

// A set of sounds picked in turn or at random.
class AudioClipHolder : public engine::Asset {};

}  // namespace game
