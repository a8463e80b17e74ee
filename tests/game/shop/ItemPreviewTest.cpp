/*
 * Shows box-shaped test items in the shop preview and checks how the model is scaled, centred,
 * replaced and turned. The fixture copies the shipped content to a temporary folder, adds its own
 * items and a small camera rig, and only then starts the game on that copy. Show loads a
 * definition by name and hands it to ItemPreview; the tests then read the current model's scale
 * and bounds, or the angle of the rig's Turn object. Showing an item also resets that angle, which
 * the turning test relies on between its steps.
 */
#include "engine/content/AssetDatabase.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiService.h"
#include "game/ui/shop/ItemPreview.h"
#include "game/ui/shop/ItemPreviewController.h"
#include "game/world/items/ItemData.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using engine::Vector3;

// A definition whose template is one box of the given size; its title names the files.
void WriteBoxItem(const std::filesystem::path& content, const std::string& name, Vector3 size, const std::string& extra,
                  const std::string& guid) {
    // An ofstream does not create missing folders, so without these two lines the files below
    // would not be written. Each stream is a temporary that closes its file at the end of its
    // statement.
    std::filesystem::create_directories(content / "templates/test");
    std::filesystem::create_directories(content / "defs/test");
    std::ofstream(content / ("templates/test/" + name + ".json")) << R"({"format": 1, "type": "Template", "object": {"name": ")"
        << name << R"(", "children": [{"name": "Model", "scale": [)" << size.x << ", " << size.y << ", " << size.z
        << R"(], "components": [{"type": "MeshRenderer", "_mesh": "Box"}]}]}})";
    // extra goes in straight after the last property, so it has to be empty or begin with a comma.
    std::ofstream(content / ("defs/test/" + name + ".json")) << R"({"format": 1, "type": "ItemData", "guid": ")" << guid
        << R"(", "_title": ")" << name << R"(", "_itemPrefab": "templates/test/)" << name << R"(.json")" << extra << "}";
}

// The preview on a copy of the shipped content with a few box items added.
class ItemPreviewTest : public ::testing::Test {
protected:
    ItemPreviewTest() {
        const auto content = _folder / "content";
        std::filesystem::copy(testing_support::ShippedContentRoot(), content, std::filesystem::copy_options::recursive);
        WriteBoxItem(content, "plank", {2, 0.5f, 1}, "", "0b6f1d52-0000-4000-8000-000000000001");
        WriteBoxItem(content, "big_plank", {2, 0.5f, 1}, R"(, "_isOverrideScale": true, "_overrideScale": 3)",
                     "0b6f1d52-0000-4000-8000-000000000002");
        WriteBoxItem(content, "flat", {0, 0, 0}, "", "0b6f1d52-0000-4000-8000-000000000003");
        // Tilt, Turn and Container are nested so that elevation and turning act on separate
        // objects. The component refers to them by their ids, while the tests find them by their
        // names.
        std::ofstream(content / "templates/test/rig.json") << R"({"format": 1, "type": "Template", "object": {
            "id": "rig", "name": "Rig",
            "components": [{"type": "ItemPreview", "_itemContainer": "box", "_cameraRotation": "turn", "_cameraElevation": "tilt"}],
            "children": [{"id": "tilt", "name": "Tilt", "children": [{"id": "turn", "name": "Turn",
                "children": [{"id": "box", "name": "Container", "rotation": [0, 180, 0]}]}]}]}})";
        // The game is given the finished folder, so every test file has to be written before this
        // point.
        _game = std::make_unique<testing_support::Harness>(
            testing_support::WithGame({.contentRoot = content.string(), .dataFolder = _folder / "data"}));
        _preview = engine::Instantiate(*Load<engine::Template>("templates/test/rig.json"))->GetComponent<game::ItemPreview>();
    }

    // A failed load comes back as null, so a caller that dereferences the result needs the path to
    // exist.
    template <class T>
    T* Load(const std::string& path) {
        return _game->Rt().Service<engine::AssetDatabase>()->Load<T>(path).ValueOr(nullptr);
    }
    void Show(const std::string& name) { _preview->ShowItemPreview(Load<game::ItemData>("defs/test/" + name + ".json")); }
    float Scale() { return _preview->CurrentPreview()->GetTransform().LocalScale().x; }
    // Measures how far Turn is from no rotation at all, without telling about which axis it
    // turned.
    float TurnDegrees() {
        return engine::Quaternion::Angle(_game->Rt().Scenes().FindObject("Rig/Tilt/Turn")->GetTransform().LocalRotation(),
                                         engine::Quaternion::Identity());
    }

    platform::test::TempFolder _folder;
    // Declared after _folder so that it is destroyed first and the game has ended before its
    // folder goes. _preview only points into the game's scene and owns nothing.
    std::unique_ptr<testing_support::Harness> _game;
    game::ItemPreview* _preview = nullptr;
};

TEST_F(ItemPreviewTest, TheModelIsFittedToItsSizeOrTheOverrideAndNeverToInfinity) {
    // The plank's longest side is 2, so a scale of 1 / 2 = 0.5 brings it to 1. The override of 3
    // is taken as it is, without fitting. The flat box has a longest side of 0, where the division
    // would give infinity, and keeps a scale of 1.
    const std::pair<const char*, float> cases[] = {{"plank", 0.5f}, {"big_plank", 3.0f}, {"flat", 1.0f}};
    for (const auto& [name, scale] : cases) {
        Show(name);
        ASSERT_NE(_preview->CurrentPreview(), nullptr) << name;
        EXPECT_NEAR(Scale(), scale, 1e-4f) << name;
    }
    Show("plank");
    EXPECT_NEAR(_preview->ItemRendererBounds().MaxDimension(), 1.0f, 1e-3f);
    // Centred on its container.
    const Vector3 container = _game->Rt().Scenes().FindObject("Rig/Tilt/Turn/Container")->GetTransform().Position();
    EXPECT_LT(Vector3::Distance(_preview->ItemRendererBounds().Center, container), 1e-3f);
}

TEST_F(ItemPreviewTest, ShowingAnotherDefinitionDestroysTheEarlierModel) {
    Show("plank");
    // The Ref turns null once its object is destroyed, where a plain pointer would be left
    // dangling. The check comes after a frame has run, to let the destruction take effect.
    const engine::Ref<engine::GameObject> first(_preview->CurrentPreview());
    Show("big_plank");
    _game->Frames(1);
    EXPECT_EQ(first.Get(), nullptr);
    ASSERT_NE(_preview->CurrentPreview(), nullptr);
    _preview->Owner().SetActive(false);
    _game->Frames(1);
    EXPECT_EQ(_preview->CurrentPreview(), nullptr) << "hiding the preview ends its model";
}

TEST_F(ItemPreviewTest, ItTurnsFiveDegreesASecondUntilAFingerHoldsIt) {
    Show("plank");
    // 60 frames make one second here, hence 5 degrees.
    _game->Frames(60);
    EXPECT_NEAR(TurnDegrees(), 5.0f, 0.1f);
    Show("plank");
    EXPECT_NEAR(TurnDegrees(), 0.0f, 1e-3f) << "every showing resets the turn";

    engine::GameObject& area = _game->Rt().CreateObject("DragArea");
    auto& drag = area.AddComponent<game::ItemPreviewController>();
    drag.SetBasePreview(_preview);
    _game->Rt().Service<engine::ui::UiService>()->SetScreenSize(960, 540);
    _game->Frames(1);  // the controller starts on the small screen
    // The frame above may have turned the model a little, so showing it again puts the angle back
    // to 0 before the finger goes down.
    Show("plank");
    drag.OnPointerDown({.position = {100, 100}});
    // Half a second of idle turning would add 2.5 degrees, far beyond the tolerance below.
    _game->Frames(30);
    EXPECT_NEAR(TurnDegrees(), 0.0f, 1e-3f) << "a finger held still stops the idle turn";
    // 10 pixels of a 960-wide screen are 20 reference pixels: 20 x 5 / 60 degrees in one frame.
    drag.OnDrag({.position = {110, 100}});
    // That is 100 / 60, about 1.67 degrees. No frame runs after OnDrag, so the drag has to turn
    // the rig at once.
    EXPECT_NEAR(TurnDegrees(), 20.0f * 5.0f / 60.0f, 0.02f);
    drag.OnPointerUp({.position = {110, 100}});
    EXPECT_FALSE(_preview->IsDragging());
}

}  // namespace
