// One UI frame of a HUD of 200 elements, and of the shipped world HUD with a full hot bar and an
// item's radial menu open: the layout with its touch catchers (as a frame with a touch does at its
// start), a hit test, and the layout again with the draw list (as render does).
#include "engine/content/AssetDatabase.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiService.h"
#include "game/core/GameManager.h"
#include "game/ui/UIController.h"
#include "game/world/Player.h"
#include "game/world/items/Item.h"
#include "game/world/items/ItemData.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Harness.h"

#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace engine;
using namespace engine::ui;

GameObject& Element(Runtime& runtime, const std::string& name, GameObject& parent, Vector2 size) {
    GameObject& object = runtime.CreateObject(name);
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    object.AddComponent<RectTransform>().SetSizeDelta(size);
    return object;
}

// One point serves as both anchors and the pivot, so the panel keeps its given size and sits
// against that point of its parent: x 0.5 centres it, y 0 or 1 puts it at an edge.
GameObject& Panel(Runtime& runtime, GameObject& parent, Vector2 anchor, Vector2 size) {
    GameObject& panel = Element(runtime, "Panel", parent, size);
    auto* rect = panel.GetComponent<RectTransform>();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(anchor);
    panel.AddComponent<Image>().SetColor({0.1f, 0.1f, 0.2f, 0.6f});
    panel.AddComponent<CanvasGroup>();
    return panel;
}

// 50 labelled buttons in a row (100 elements), 50 grid cells, 25 toggles with check marks (50).
void BuildHud(Runtime& runtime) {
    // The canvas and the three panels come on top of the 200 elements, which are counted from the
    // panels' contents alone.
    GameObject& canvas = runtime.CreateObject("HUD");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();

    GameObject& bar = Panel(runtime, canvas, {0.5f, 0.0f}, {1900, 120});
    bar.AddComponent<HorizontalLayoutGroup>();
    // Fifty buttons 36 wide take 1800 of the bar's 1900, so the row fits with 100 left over.
    for (int i = 0; i < 50; ++i) {
        GameObject& button = Element(runtime, "Button", bar, {36, 100});
        button.AddComponent<Image>();
        button.AddComponent<Button>();
        GameObject& label = Element(runtime, "Label", button, {36, 40});
        label.AddComponent<Text>().SetText(std::to_string(i));
    }

    GameObject& grid = Panel(runtime, canvas, {0.5f, 0.5f}, {1000, 500});
    grid.AddComponent<GridLayoutGroup>();
    // Fifty cells of 100 by 100 have exactly the panel's area of 1000 by 500, as five rows of ten.
    for (int i = 0; i < 50; ++i) Element(runtime, "Cell", grid, {100, 100}).AddComponent<Image>();

    GameObject& slots = Panel(runtime, canvas, {0.5f, 1.0f}, {1800, 80});
    slots.AddComponent<HorizontalLayoutGroup>();
    // The group sits on the panel that parents the slots, and every toggle below is given a
    // pointer to this one component.
    auto& group = slots.AddComponent<ToggleGroup>();
    for (int i = 0; i < 25; ++i) {
        GameObject& slot = Element(runtime, "Slot", slots, {70, 70});
        slot.AddComponent<Image>();
        slot.AddComponent<Toggle>().SetGroup(&group);
        Element(runtime, "Mark", slot, {40, 40}).AddComponent<Image>();
    }
}

// The HUD is built once and never changes, and the loop calls the UI service directly without
// ticking the runtime, so game updates and physics stay out of the timing.
void UiFrameOfAHudOf200Elements(benchmark::State& state) {
    testing_support::Harness harness({.contentRoot = testing_support::ShippedContentRoot()});
    Runtime& runtime = harness.Rt();
    BuildHud(runtime);
    UiService& ui = *runtime.Service<UiService>();
    ui.BuildDrawList();  // lays the labels out once, as the first frame does
    for (auto _ : state) {
        // The hit test comes before the draw list is rebuilt, the order in which a frame handles a
        // touch and then renders.
        benchmark::DoNotOptimize(ui.HitTest({960, 540}));
        ui.BuildDrawList();
        benchmark::DoNotOptimize(ui.DrawList().data());
    }
    // Read after the loop, this is the length of the last list built; it shows how much drawing
    // the measured time stands for.
    state.counters["quads"] = static_cast<double>(ui.DrawList().size());
}
BENCHMARK(UiFrameOfAHudOf200Elements)->Unit(benchmark::kMicrosecond);

// Turns a name such as leash into defs/items/leash.json, loads that definition and instantiates
// its prefab at the origin. A failed load becomes null and is passed on as a null result, as is a
// prefab without an Item component.
game::Item* MakeItem(Runtime& runtime, const std::string& name) {
    auto* itemData = runtime.Service<AssetDatabase>()->Load<game::ItemData>("defs/items/" + name + ".json").ValueOr(nullptr);
    GameObject* object = itemData ? Instantiate(*itemData->ItemPrefab(), {}, Quaternion::Identity()) : nullptr;
    return object ? object->GetComponent<game::Item>() : nullptr;
}

void UiFrameOfTheWorldHudWithARadialMenuOpen(benchmark::State& state) {
    // The game gets a data folder of its own under the temporary directory, removed again at the
    // end of the benchmark.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bw-bench-ui-frame";
    std::unique_ptr<testing_support::Harness> harness = testing_support::StartConsentedShippedGame(folder);
    Runtime& runtime = harness->Rt();
    // The world is reached by running frames, so its scene and the player can only be looked up
    // after these.
    harness->Frames(120);
    game::Player* player = game::Player::Instance();
    if (!runtime.Scenes().GetScene("world") || !player) {
        state.SkipWithError("the world scene did not load");
        return;
    }
    const char* stacks[] = {"dog_food_bowl", "dog_food_bag", "leash", "tennis_ball", "small_poop", "dog_bed", "stick"};
    // Seven different items go into the inventory to fill the hot bar; a name that gives no item
    // is skipped, which leaves fewer quads to draw.
    for (const char* name : stacks) {
        if (game::Item* item = MakeItem(runtime, name)) item->AddToInventory();
    }
    // A second bowl, separate from the one put in the inventory, stands in the world for the menu
    // to open on.
    game::Item* bowl = MakeItem(runtime, "dog_food_bowl");
    const Transform& eye = player->Camera()->GetTransform();
    // Two units straight ahead of the player's camera, so the item is in view when its menu opens.
    bowl->GetTransform().SetPosition(eye.Position() + eye.Forward() * 2.0f);
    bowl->Owner().SetActive(true);
    game::UIController::Instance()->ShowItemMenu(bowl, true);
    // The menu has to finish opening before timing starts, since no frames run inside the loop to
    // move its animation on.
    harness->Frames(60);  // every button has popped out
    UiService& ui = *runtime.Service<UiService>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ui.HitTest({960, 540}));
        ui.BuildDrawList();
        benchmark::DoNotOptimize(ui.DrawList().data());
    }
    state.counters["quads"] = static_cast<double>(ui.DrawList().size());
    // The game is shut down before its data folder is deleted; left to the end of the function, it
    // would still be running on a folder already gone. The quad count is read first because the UI
    // service belongs to this game.
    harness.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(UiFrameOfTheWorldHudWithARadialMenuOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

// Supplies main, which runs the benchmarks registered above.
BENCHMARK_MAIN();
