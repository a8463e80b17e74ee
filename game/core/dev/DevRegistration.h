#pragma once

namespace game {

// The developers' tools: the debug panel, the frame-time readout and the free-look camera.
void RegisterDevTools();

}  // namespace game
