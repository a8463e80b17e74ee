/*
 * Starts harnesses with app::RegisterAll in place of the engine's own registration, either on
 * options the caller supplies or on the shipped content.
 */
#include "tests/support/GameHarness.h"

#include "app/Registration.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "platform/Platform.h"

namespace testing_support {

HarnessOptions WithGame(HarnessOptions options) {
    options.registration = app::RegisterAll;
    return options;
}

std::unique_ptr<Harness> StartConsentedShippedGame(const std::filesystem::path& dataFolder) {
    // Deletes whatever the folder held, so the caller must pass one it can lose.
    std::filesystem::remove_all(dataFolder);
    std::filesystem::create_directories(dataFolder);
    auto harness = std::make_unique<Harness>(WithGame({.contentRoot = ShippedContentRoot(), .dataFolder = dataFolder}));
    (void)harness->Services().Prefs().SetInt(game::GameManager::PREFS_PRIVACY_POLICY, 1);
    harness->Rt().Scenes().LoadScene("start", engine::LoadMode::Single);
    return harness;
}

}  // namespace testing_support
