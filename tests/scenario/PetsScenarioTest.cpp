#include "app/Application.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameManager.h"
#include "game/pets/Pet.h"
#include "game/pets/PetController.h"
#include "game/pets/PetSettings.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/ShippedGame.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

using platform::test::ReadText;
using Json = nlohmann::ordered_json;

namespace {

constexpr const char* ACCEPT = "press HUD/PrivacyPopup/AcceptButton";
// Written under the build folder, for a person to look at.
constexpr const char* SCREENSHOT = BW_BUILD_DIR "/pets_in_the_world.png";

class PetsScenario : public testing_support::ShippedGameScenario {
protected:
    static std::vector<game::Pet*> Pets() { return game::GameManager::Instance()->PetController()->Pets(); }
    Json SavedPets() const {
        return Json::parse(ReadText(_folder / "data" / "save.json"))["SavPetController"]["SavPets"];
    }
};

TEST_F(PetsScenario, AdoptedPetsLiveFiveMinutesAndComeBackAsTheAutoSaveLeftThemInAScreenshot) {
    const std::string shot = SCREENSHOT;
    // Until the tutorial is done the pets stand where they were adopted: the player steps back to
    // see them, then the tutorial ends and they start to live.
    Run({"frames 5", ACCEPT, "seconds 2", "adopt 0 templates/pets/dog_labrador.json Rex 1", "axis Horizontal 1",
         "seconds 0.4", "axis Horizontal 0", "adopt 1 templates/pets/cat.json Misty 2", "axis Vertical -1",
         "seconds 0.4", "axis Vertical 0", "axis Mouse Y -1", "frames 16", "axis Mouse Y 0", "frames 2",
         "screenshot " + shot, "complete-tutorial", "seconds 300"});
    ASSERT_TRUE(std::filesystem::exists(shot));
    const std::vector<game::Pet*> pets = Pets();
    ASSERT_EQ(pets.size(), 2u);
    for (const game::Pet* pet : pets) {
        ASSERT_NE(pet, nullptr);
        EXPECT_LT(pet->Energy(), 95.0f) << pet->PetName() << " walked and tired";
        EXPECT_LT(pet->Food(), 80.0f) << pet->PetName() << " got hungry";
        const float expected = pet->TotalEnergy() < pet->PetSettings()->MediumEnergy() ? pet->WalkSpeed() : pet->RunSpeed();
        EXPECT_FLOAT_EQ(pet->MovementSpeed(), expected) << pet->PetName() << "'s speed follows its energy";
    }

    // The auto-save wrote both pets; a restart brings them back from those records.
    const Json saved = SavedPets();
    ASSERT_EQ(saved.size(), 2u);
    // The tutorial's end is saved, so the pets live again at once: they are read as they arrive.
    Run({"frames 5"});
    const auto arrived = [] {
        const std::vector<game::Pet*> pets = Pets();
        return pets.size() == 2 && pets[0] && pets[1];
    };
    for (int frame = 0; frame < 120 && !arrived(); ++frame) Frames(1);
    const std::vector<game::Pet*> back = Pets();
    ASSERT_EQ(back.size(), 2u);
    const char* names[] = {"Rex", "Misty"};
    const int colours[] = {1, 2};
    for (size_t slot = 0; slot < 2; ++slot) {
        const game::Pet* pet = back[slot];
        ASSERT_NE(pet, nullptr) << slot;
        const Json& record = saved[slot];
        EXPECT_EQ(pet->PetName(), names[slot]);
        EXPECT_EQ(record["SavPetName"], names[slot]);
        EXPECT_EQ(pet->ColorVariation(), colours[slot]);
        EXPECT_FLOAT_EQ(pet->Experience(), record["SavExperience"].get<float>());
        EXPECT_NEAR(pet->Energy(), record["SavEnergy"].get<float>(), 0.01f);
        EXPECT_NEAR(pet->Food(), record["SavFood"].get<float>(), 0.2f);
        const Json& position = record["SavTransformSave"]["SavPosition"];
        EXPECT_NEAR(pet->GetTransform().Position().x, position[0].get<float>(), 0.05f);
        EXPECT_NEAR(pet->GetTransform().Position().z, position[2].get<float>(), 0.05f);
    }
}

}  // namespace
