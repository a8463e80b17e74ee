/*
 * Gives the engine's type registry the developers' components in one call, from the debug panel
 * and the frame-time readout to the test aids, each under a string name equal to its class name.
 */
#include "game/core/dev/DevRegistration.h"

#include "engine/content/TypeBuilder.h"
#include "game/core/dev/ChildCounter.h"
#include "game/core/dev/DateTimeTest.h"
#include "game/core/dev/DebugPanel.h"
#include "game/core/dev/DevTools.h"
#include "game/core/dev/FPSDisplay.h"
#include "game/core/dev/JumpTest.h"
#include "game/core/dev/LookCamera.h"

namespace game {

void RegisterDevTools() {
    engine::RegisterType<DevTools>("DevTools");
    engine::RegisterType<DebugPanel>("DebugPanel");
    engine::RegisterType<FPSDisplay>("FPSDisplay");
    engine::RegisterType<LookCamera>("LookCamera");
    engine::RegisterType<ChildCounter>("ChildCounter");
    engine::RegisterType<DateTimeTest>("DateTimeTest");
    engine::RegisterType<JumpTest>("JumpTest");
}

}  // namespace game
