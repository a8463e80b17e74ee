/*
 * Boots the whole game for each test and gives it short helpers to run frames, adopt pets and
 * reach the game's managers. The constructor starts the harness and runs until the world stands;
 * Restart does so again on the same data folder, which is how a test reads back its own save. Time
 * moves only through Frames, directly or by way of Seconds and the helpers that call them.
 */
#pragma once

#include "engine/content/AssetDatabase.h"
#include "engine/content/Template.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingManager.h"
#include "game/pets/Pet.h"
#include "game/pets/PetController.h"
#include "game/progression/TutorialManager.h"
#include "platform/Platform.h"
#include "platform/time/ScriptedClock.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace pets_test {

inline constexpr const char* LABRADOR = "templates/pets/dog_labrador.json";
inline constexpr const char* CAT = "templates/pets/cat.json";
inline constexpr const char* HAMSTER = "templates/pets/hamster.json";

// The shipped game, headless, standing in the world with the consent given, on a fresh data
// folder; pets are adopted as the pet-collection room adopts them.
class PetsTest : public ::testing::Test {
protected:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    PetsTest() { Boot(); }
    ~PetsTest() override { _harness.reset(); }

    void Restart() {
        // The old game has to be gone before the new one is built, since assigning in Boot alone
        // would have both alive for a moment. References to pets or managers taken earlier are
        // dangling after this.
        _harness.reset();
        Boot();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            _harness->Frames(1, FRAME_SECONDS);
            // The clock moves by the same step as the game, one frame at a time, so the two do not
            // drift apart.
            _harness->Clock().Advance(FRAME_SECONDS);
        }
    }
    // Rounds to the nearest whole frame, so 2 seconds are 120 frames even if the division lands
    // just below. A negative time runs none.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME_SECONDS + 0.5f)); }

    engine::Runtime& Rt() { return _harness->Rt(); }
    game::GameManager& Hub() { return *game::GameManager::Instance(); }
    game::PetController& Registry() { return *Hub().PetController(); }
    const platform::test::TempFolder& Folder() const { return _folder; }

    const engine::Template& Prefab(const std::string& path) {
        return *Rt().Service<engine::AssetDatabase>()->Load<engine::Template>(path).ValueOr(nullptr);
    }
    game::Pet& Adopt(int slot, const std::string& prefab, const std::string& name = "Pip") {
        game::Pet* pet = Registry().SpawnPet(slot, &Prefab(prefab), name);
        EXPECT_NE(pet, nullptr) << prefab;
        // Lets the new pet's start step run before the test looks at it.
        Frames(1);
        return *pet;
    }
    void CompleteTutorial() {
        Hub().TutorialManager()->SetIsCompleted(true);
        Frames(2);
    }
    // A saved record of a known pet.
    game::PetSave Record(const std::string& prefab, const std::string& name) {
        // The slot count is the next free index, so the pet is appended, and it stays in the
        // registry after its record is taken.
        game::Pet& pet = Adopt(Registry().SlotCount(), prefab, name);
        game::PetSave record = pet.ToPetSave();
        return record;
    }

private:
    void Boot() {
        _harness = std::make_unique<testing_support::Harness>(testing_support::WithGame(
            {.contentRoot = testing_support::ShippedContentRoot(), .dataFolder = _folder.Path()}));
        // The consent is stored before the start scene loads, so that the game finds it there and
        // goes on into the world.
        EXPECT_TRUE(_harness->Services().Prefs().SetInt(game::GameManager::PREFS_PRIVACY_POLICY, 1).IsOk());
        Rt().Scenes().LoadScene("start", engine::LoadMode::Single);
        Seconds(2);
        ASSERT_NE(Hub().WorldSceneManager(), nullptr);
    }

    // Declared before the harness and so destroyed after it: the game may use the folder until it
    // is gone.
    platform::test::TempFolder _folder;
    std::unique_ptr<testing_support::Harness> _harness;
};

}  // namespace pets_test
