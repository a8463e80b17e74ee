#pragma once

namespace game {

// The developers' tools: the debug panel, the frame-time readout, the free-look camera and the test aids.
void RegisterDevTools();

}  // namespace game
