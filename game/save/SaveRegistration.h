#pragma once

namespace game {

// The serializers of the save records.
void RegisterSave();

}  // namespace game
