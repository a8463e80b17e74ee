/*
 * Checks how a project's settings file adds layers, agent types and navigation areas to the
 * engine's own, and how bad files are refused. Each test owns a temporary content folder. A
 * settings file written before Start() is picked up as the runtime comes up, and the names are
 * then looked up through Layers, NavMesh and the navigation service. The failure tests start
 * without a file and call LoadInto themselves, so that they can read the status it returns.
 */
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationService.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"
#include "engine/settings/ProjectSettings.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace engine;

namespace {

// The members are pasted in as raw JSON, so a caller with several must separate them with commas
// and leave none at the end.
std::string SettingsWith(const std::string& members) {
    return R"({"format": 1, "type": "ProjectSettings", )" + members + "}";
}

// Parrot is listed before Humanoid on purpose: the test below reads the ids as places in this
// list.
const std::string GARDEN_PROJECT = SettingsWith(R"(
    "_layers": [{"_index": 11, "_name": "Hedgehog"}],
    "_agentTypes": [{"_name": "Parrot", "_radius": 0.1, "_height": 0.3}, {"_name": "Humanoid"}],
    "_areas": [{"_index": 4, "_name": "Garden", "_cost": 3}])");

// A run on a content folder of its own, whose project settings each test writes.
class ProjectSettingsTest : public ::testing::Test {
protected:
    ProjectSettingsTest() { std::filesystem::create_directories(_folder / "defs"); }

    void WriteSettings(const std::string& text) { platform::test::WriteText(_folder / ProjectSettings::PATH, text); }
    Runtime& Start() {
        _harness = std::make_unique<testing_support::Harness>(testing_support::HarnessOptions{.contentRoot = _folder.Path()});
        return _harness->Rt();
    }
    // Needs Start() first, since _harness is null until then.
    NavigationService& Navigation() { return *_harness->Rt().Service<NavigationService>(); }

    platform::test::TempFolder _folder;
    // Declared after _folder so that it is destroyed first, while the content folder it runs on
    // still exists.
    std::unique_ptr<testing_support::Harness> _harness;
};

}  // namespace

TEST_F(ProjectSettingsTest, WithoutSettingsOnlyTheEnginesOwnEntriesExist) {
    Start();
    EXPECT_EQ(Layers::NameToLayer("Default"), Layers::DEFAULT);
    EXPECT_EQ(Layers::NameToLayer("Pet"), -1);
    // A layer number without a name gives an empty string, while an unknown name gives -1.
    EXPECT_EQ(Layers::LayerToName(1), "");
    EXPECT_EQ(Navigation().AgentTypeId("Humanoid"), 0);
    EXPECT_EQ(Navigation().AgentTypeId("Hamster"), -1);
    EXPECT_EQ(NavMesh::GetAreaFromName("Jump"), 2);
    EXPECT_EQ(NavMesh::GetAreaFromName("House"), -1);
}

TEST_F(ProjectSettingsTest, ANewLayerAgentTypeAndAreaAreContentAlone) {
    WriteSettings(GARDEN_PROJECT);
    Start();
    EXPECT_EQ(Layers::NameToLayer("Hedgehog"), 11);
    // One bit per layer: Hedgehog is bit 11 (2048) and Default is bit 0 (1), together 2049.
    EXPECT_EQ(LayerMask::GetMask("Default", "Hedgehog").value, (1u << 11) | 1u);
    ASSERT_EQ(Navigation().AgentTypes().size(), 2u);
    // Ids follow the order of the file: Parrot takes 0, which Humanoid holds when there are no
    // settings, and Humanoid moves to 1.
    EXPECT_EQ(Navigation().AgentTypeId("Parrot"), 0);
    EXPECT_FLOAT_EQ(Navigation().AgentTypes()[0].radius, 0.1f);
    EXPECT_EQ(NavMesh::GetAgentTypeId("Humanoid"), 1);
    EXPECT_EQ(NavMesh::GetAreaFromName("Garden"), 4);
    EXPECT_FLOAT_EQ(Navigation().Areas().Cost(4), 3.0f);
    // Naming an area leaves the engine's own areas in place.
    EXPECT_EQ(NavMesh::GetAreaFromName("Walkable"), 0);
}

TEST_F(ProjectSettingsTest, BadEntriesAreRefusedNamingFileAndFieldAndChangeNothing) {
    // Each message is only the start of what must follow the file's path, so some stop before the
    // full text ends. Index 0 is refused for layers and 2 for areas because the engine holds them,
    // which is why the open ranges begin at 1 and 3.
    const struct {
        const char* members;
        const char* message;
    } cases[] = {
        {R"("_layers": [{"_index": 0, "_name": "Floor"}])", R"(field "_layers[0]": layer 0 is not one the project names (1 to 31))"},
        {R"("_layers": [{"_index": 32, "_name": "Floor"}])", R"(field "_layers[0]": layer 32 is not one)"},
        {R"("_layers": [{"_index": 3, "_name": "Pet"}, {"_index": 3, "_name": "Cat"}])", R"(field "_layers[1]": layer 3 is named twice)"},
        {R"("_layers": [{"_index": 3, "_name": "Pet"}, {"_index": 4, "_name": "Pet"}])", R"(field "_layers[1]": the layer name "Pet" is empty or already names another layer)"},
        {R"("_layers": [{"_index": 3, "_name": "Default"}])", R"(field "_layers[0]": the layer name "Default")"},
        {R"("_layers": [{"_index": 3, "_name": ""}])", R"(field "_layers[0]": the layer name "" is empty)"},
        {R"("_agentTypes": [{"_name": "Mole", "_radius": -0.2}])", R"(field "_agentTypes[0]": the agent type "Mole" has an unusable _radius)"},
        {R"("_agentTypes": [{"_name": "Mole", "_tileSize": 0}])", R"(field "_agentTypes[0]": the agent type "Mole" has an unusable _tileSize)"},
        {R"("_agentTypes": [{"_name": "Mole"}, {"_name": "Mole"}])", R"(field "_agentTypes[1]": the agent type "Mole" is listed twice)"},
        {R"("_agentTypes": [{"_name": ""}])", R"(field "_agentTypes[0]": an agent type needs a name)"},
        {R"("_areas": [{"_index": 2, "_name": "Moat"}])", R"(field "_areas[0]": area 2 is not one the project names (3 to 31))"},
        {R"("_areas": [{"_index": 5, "_name": "Walkable"}])", R"(field "_areas[0]": the area name "Walkable" is empty or already names another area)"},
        {R"("_areas": [{"_index": 5, "_name": "Moat", "_cost": -1}])", R"(field "_areas[0]": the area "Moat" has a negative or unusable cost)"},
        {R"("_areas": [{"_index": 5, "_name": "Moat"}, {"_index": 5, "_name": "Pond"}])", R"(field "_areas[1]": area 5 is named twice)"},
    };
    // One runtime serves all the cases, so each refused file must leave it fit for the next.
    Runtime& runtime = Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        // In the agent type and area cases the layer Early is valid by itself, so finding it
        // afterwards would mean that a refused file had been applied in part.
        WriteSettings(SettingsWith(std::string(R"("_layers": [{"_index": 20, "_name": "Early"}], )") + c.members));
        const platform::Status loaded = ProjectSettings::LoadInto(runtime);
        ASSERT_FALSE(loaded.IsOk());
        // rfind with position 0 can match only at the start, which makes this a "starts with"
        // test.
        EXPECT_EQ(loaded.Message().rfind(std::string(ProjectSettings::PATH) + ", " + c.message, 0), 0u) << loaded.Message();
        EXPECT_EQ(Layers::NameToLayer("Early"), -1);
    }
}

TEST_F(ProjectSettingsTest, AMissingFileIsReported) {
    // Starting up tolerates a missing file, but a direct load reports it and names the path.
    const platform::Status loaded = ProjectSettings::LoadInto(Start());
    ASSERT_FALSE(loaded.IsOk());
    EXPECT_NE(loaded.Message().find(ProjectSettings::PATH), std::string::npos) << loaded.Message();
}
