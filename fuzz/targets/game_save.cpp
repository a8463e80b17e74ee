// save.json as the running game reads it: every record into its live owner (player, items,
// inventory, pets, residents, house, settings, quests), a few frames played, then a full save.
#include "app/Application.h"
#include "fuzz/FuzzInput.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingManager.h"

#include <fstream>
#include <memory>

namespace {

constexpr int FRAMES_INTO_THE_WORLD = 180;
constexpr const char* CONSENT = R"({"PREFS_PRIVACY_POLICY": 1, "PREF_IS_PRIVACY_POLICY_SHOWN": 1})";

// The shipped game, standing in the world, kept for the whole run of the fuzzer.
app::Application& Game() {
    static const std::unique_ptr<app::Application> game = [] {
        const std::filesystem::path data = fuzz::Scratch() / "game";
        std::filesystem::create_directories(data);
        std::ofstream(data / "prefs.json") << CONSENT;
        app::AppOptions options;
        options.headless = true;
        options.dataDir = data.string();
        options.contentDir = std::string(BW_SOURCE_DIR) + "/content";
        options.frames = FRAMES_INTO_THE_WORLD;
        auto application = std::make_unique<app::Application>(options);
        if (application->Run() != 0) __builtin_trap();
        return application;
    }();
    return *game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    app::Application& game = Game();
    fuzz::WriteScratch("game/save.json", fuzz::Text(data, size));
    game::GameManager* hub = game::GameManager::Instance();
    game::LoadingManager* saves = hub ? hub->LoadingManager() : nullptr;
    if (!saves) __builtin_trap();
    saves->LoadPlayerData();
    saves->LoadInventory();
    saves->LoadWorldData();
    game.Frame();
    game.Frame();
    saves->SaveAllData(true);
    return 0;
}
