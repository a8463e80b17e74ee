#include "game/services/MishapManager.h"

#include "engine/runtime/Runtime.h"
#include "platform/Platform.h"
#include "platform/log/Log.h"

namespace game {

void MishapManager::MishapController::Start() {
    // The stand-in completes the check from the platform's poll, on the main thread.
    engine::Runtime::Get().Platform().CrashReporting().CheckDependencies([](const platform::DependencyStatus& status) {
        if (status.available) {
            engine::Runtime::Get().Platform().CrashReporting().Start();
        } else {
            platform::Log::Error(DEPENDENCY_ERROR + status.name);
        }
    });
}

}  // namespace game
