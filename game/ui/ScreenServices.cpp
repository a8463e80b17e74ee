/*
 * Gives screens one short way to the platform of the running engine, and builds the shared page
 * opening and saving on top of it.
 */
#include "game/ui/ScreenServices.h"

#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/ui/PetConstants.h"
#include "platform/Platform.h"
#include "platform/log/Log.h"

namespace game {

platform::Platform& Services() { return engine::Runtime::Get().Platform(); }

void OpenPrivacyPolicy() {
    const platform::Status opened = Services().Urls().Open(PetConstants::PRIVACY_POLICY_URL);
    if (!opened) platform::Log::Warning("The privacy-policy page could not be opened: " + opened.Message());
}

void SaveFromScreen() {
    // Without a GameManager nothing is saved, and the caller is not told.
    if (const GameManager* hub = GameManager::Instance()) hub->SaveBeforeQuit();
}

}  // namespace game
