#include "app/Application.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/world/Player.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/ShippedGame.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

using platform::test::ReadText;
using platform::test::WriteText;
using Json = nlohmann::ordered_json;

namespace {

constexpr const char* ACCEPT = "press HUD/PrivacyPopup/AcceptButton";

class SaveScenarioTest : public testing_support::ShippedGameScenario {
protected:
    std::filesystem::path Data(const char* name) const { return _folder / "data" / name; }
    Json SaveFile() const { return Json::parse(ReadText(Data("save.json"))); }
    engine::Vector3 PlayerPosition() const { return game::Player::Instance()->GetTransform().Position(); }
};

TEST_F(SaveScenarioTest, ClosingTheGameAtThePrivacyPopupKeepsTheSave) {
    Run({"frames 5", ACCEPT, "seconds 4", "invoke GameManager LoadingManager SaveAllData true"});
    const std::string saved = ReadText(Data("save.json"));
    std::filesystem::remove(Data("prefs.json"));  // the consent is lost: the popup shows again

    Run({"frames 5"});
    ASSERT_EQ(_app->Runtime().Scenes().GetScene("world"), nullptr) << "waiting at the popup";
    game::GameManager::Instance()->SaveBeforeQuit();  // what a window close or a termination signal runs
    EXPECT_EQ(ReadText(Data("save.json")), saved);
}

TEST_F(SaveScenarioTest, ASavedPositionOffTheMeshOrOutOfTheWorldArrivesOnTheMesh) {
    Run({"frames 5", ACCEPT, "seconds 2"});
    const Json good = SaveFile();
    const engine::Vector3 home{0, 0, -7};  // the house's spawn point in the shipped world
    const engine::Vector3 start{0, 0, -4};  // where a new game's player stands
    const struct {
        const char* position;
        engine::Vector3 expected;
    } cases[] = {
        {"[1e30, 0, 1e30]", home},
        {"[400, 0, -400]", home},
        {R"(["NaN", 0, 0])", start},  // unreadable: the player stays where the start scene has it
        {"[0, 6, -4]", start},        // above the ground: the nearest point on the mesh
    };
    for (const auto& c : cases) {
        Json edited = good;
        edited["SavPlayer"]["SavTransformSave"]["SavPosition"] = Json::parse(c.position);
        WriteText(Data("save.json"), edited.dump());
        Run({"seconds 2"});
        const engine::Vector3 at = PlayerPosition();
        EXPECT_NEAR(at.x, c.expected.x, 0.5f) << c.position;
        EXPECT_NEAR(at.y, c.expected.y, 0.5f) << c.position;
        EXPECT_NEAR(at.z, c.expected.z, 0.5f) << c.position;
    }
}

}  // namespace
