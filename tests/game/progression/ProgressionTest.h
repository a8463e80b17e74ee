/*
 * Boots the whole game for the progression tests and gives them its managers, a scripted wall
 * clock, content loading and the saved file. The constructor brings the game into the world on a
 * temporary folder; a restart throws the running game away and boots again on that folder, so game
 * state crosses a restart through what was saved. References taken from the accessors belong to
 * the running game and must be fetched again afterwards. Frames move the game and the wall clock
 * together, which keeps timers and midnight checks in step.
 */
#pragma once

#include "engine/content/AssetDatabase.h"
#include "engine/content/LoadContext.h"
#include "engine/content/Template.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingManager.h"
#include "game/pets/Pet.h"
#include "game/pets/PetController.h"
#include "game/progression/QuestManager.h"
#include "game/progression/TutorialManager.h"
#include "game/world/Player.h"
#include "platform/Platform.h"
#include "platform/time/ScriptedClock.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace progression_test {

inline constexpr const char* LABRADOR = "templates/pets/dog_labrador.json";
inline constexpr const char* PUG = "templates/pets/dog_pug.json";
inline constexpr const char* CAT = "templates/pets/cat.json";

// Experience that puts a dog at a 0-based loyalty level (its thresholds are 0, 100, 300, 600, 1000).
inline float DogExperienceForLevel(int level) {
    // Indexed by the level itself: entries 0 and 1 are both 0, so level 1 starts at 0 and level 2
    // at 100. The level must lie between 0 and 5, as the index is not checked.
    constexpr float THRESHOLDS[] = {0, 0, 100, 300, 600, 1000};
    return THRESHOLDS[level];
}

// The shipped game, headless, in the world with the consent given, on a fresh data folder and a
// wall clock at a morning of our choosing.
class ProgressionTest : public ::testing::Test {
protected:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    ProgressionTest() { Boot(); }
    // The game must go first. Members are destroyed in reverse order, so without the reset the
    // definitions in _made would die while the quest manager could still point at them.
    ~ProgressionTest() override { _harness.reset(); }

    void Restart(const std::string& clock = "") {
        // Assigning a new harness directly would construct it before the old one is destroyed, and
        // two games would share the folder and the global instances.
        _harness.reset();
        Boot(clock);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            _harness->Frames(1, FRAME_SECONDS);
            // Advanced after the frame, so the first frame following SetClock sees exactly the
            // time that was set.
            _harness->Clock().Advance(FRAME_SECONDS);
        }
    }
    // Adding a half rounds to the nearest frame; plain truncation could lose one to float error.
    // Half a second is 30 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME_SECONDS + 0.5f)); }
    void SetClock(const std::string& text) { _harness->Clock().Set(*platform::DateTime::Parse(text)); }
    platform::DateTime Now() { return _harness->Clock().Now(); }

    engine::Runtime& Rt() { return _harness->Rt(); }
    game::GameManager& Hub() { return *game::GameManager::Instance(); }
    game::QuestManager& Quests() { return *Hub().QuestManager(); }
    game::TutorialManager& Tutorial() { return *Hub().TutorialManager(); }
    game::Player& ThePlayer() { return *game::Player::Instance(); }
    game::PetController& Registry() { return *Hub().PetController(); }
    const platform::test::TempFolder& Folder() const { return _folder; }

    template <class T>
    T& Asset(const std::string& path) {
        T* asset = Rt().Service<engine::AssetDatabase>()->Load<T>(path).ValueOr(nullptr);
        EXPECT_NE(asset, nullptr) << path;
        return *asset;
    }
    // A definition built in code from its fields as content would give them; its asset
    // references are paths under the shipped content.
    template <class T>
    T& Make(const std::string& json) {
        auto made = std::make_unique<T>();
        engine::LoadContext ctx("test", Rt().Service<engine::AssetDatabase>());
        made->ReadContent(nlohmann::json::parse(json), ctx);
        // References are gathered while reading and resolved here, before the definition is handed
        // out.
        ctx.ResolveReferences();
        // The vector may move its pointers as it grows, but the objects stay put, so references
        // returned earlier remain valid.
        _made.push_back(std::move(made));
        return static_cast<T&>(*_made.back());
    }

    // The level is turned into experience with the dog thresholds for every prefab; for a cat the
    // default level 1 simply means 0.
    game::Pet& Adopt(int slot, const std::string& prefab, int level = 1) {
        game::Pet* pet = Registry().SpawnPet(slot, &Asset<engine::Template>(prefab), "Pip");
        EXPECT_NE(pet, nullptr) << prefab;
        if (pet) pet->SetExperience(DogExperienceForLevel(level));
        Frames(1);
        return *pet;
    }
    void CompleteTutorial() {
        // Sets the flag directly instead of going through the manager's own CompleteTutorial.
        Tutorial().SetIsCompleted(true);
        Frames(1);
    }
    nlohmann::ordered_json SavedQuestRecord() const {
        return nlohmann::ordered_json::parse(platform::test::ReadText(_folder.Path() / "save.json"))["SavQuestManager"];
    }

private:
    void Boot(const std::string& clock = "") {
        _harness = std::make_unique<testing_support::Harness>(testing_support::WithGame(
            {.contentRoot = testing_support::ShippedContentRoot(), .dataFolder = _folder.Path()}));
        // The clock and the consent are in place before the start scene loads, so the first quests
        // are drawn for the chosen day.
        SetClock(clock.empty() ? "2026-12-27T10:00:00" : clock);
        EXPECT_TRUE(_harness->Services().Prefs().SetInt(game::GameManager::PREFS_PRIVACY_POLICY, 1).IsOk());
        Rt().Scenes().LoadScene("start", engine::LoadMode::Single);
        Seconds(2);
        // This is why Boot is a separate function: a fatal assertion returns from a void function
        // and cannot stand in a constructor. GoogleTest skips the test body if it fails during
        // construction.
        ASSERT_NE(Hub().WorldSceneManager(), nullptr);
    }

    platform::test::TempFolder _folder;
    std::unique_ptr<testing_support::Harness> _harness;
    std::vector<std::unique_ptr<engine::Asset>> _made;
};

}  // namespace progression_test
