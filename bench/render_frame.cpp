/*
 * Times text-heavy UI work in two benchmarks that share 200 labels, their text settings and a grid
 * of controls. The first refills one frame with a quad and a laid-out label per control, then
 * hands it to the null renderer. The second only asks the font library for label sizes. Strings
 * and fonts are set up before the timed loops and reused by every iteration.
 */
#include "engine/render/FontLibrary.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/TextureRegistry.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int CONTROLS = 200;

std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    for (int i = 0; i < CONTROLS; ++i) {
        labels.push_back(i % 3 == 0 ? "Squeaky bone <b>x" + std::to_string(i) + "</b>"
                         : i % 3 == 1 ? "<color=#FFD700>" + std::to_string(i * 25) + "</color> coins"
                                      : "Feed your puppy before it gets hungry again");
    }
    return labels;
}

// Ten controls to a row by integer division: control 199 sits at x 1710, y 1026, so the grid ends
// at 1890 by 1074.
RectF ControlRect(int i) { return {(i % 10) * 190.0f, (i / 10) * 54.0f, 180.0f, 48.0f}; }

TextSettings LabelSettings(const RectF& rect) {
    TextSettings settings;
    settings.size = 22.0f;
    settings.box = {rect.width, rect.height};
    settings.wrap = true;
    settings.horizontal = HorizontalAlign::Center;
    settings.vertical = VerticalAlign::Middle;
    return settings;
}

// A UI screen's worth of controls: a background quad and a label each, half of them clipped
// as inside a scroll view, laid out every frame and handed to the null renderer.
void BM_UiFrame200Controls(benchmark::State& state) {
    TextureRegistry textures;
    FontLibrary fonts(textures);
    NullRenderer renderer;
    RenderFrame frame;
    const std::vector<std::string> labels = Labels();
    for (auto _ : state) {
        // Without this, every iteration would add another 200 quads to those already there.
        frame.Clear();
        for (int i = 0; i < CONTROLS; ++i) {
            const RectF rect = ControlRect(i);
            // Odd controls carry the clip. Rows 0 to 9 end at y 534, inside it; rows 10 to 19
            // start at 540, so their clipped controls lie wholly beyond it.
            const std::optional<RectF> clip = i % 2 == 0 ? std::optional<RectF>() : RectF{0, 0, 1920, 540};
            frame.ui.push_back({rect, {0, 0, 1, 1}, TextureRegistry::WHITE, {0.2f, 0.3f, 0.4f, 0.9f}, clip});
            frame.AddText(fonts.Layout(labels[i], LabelSettings(rect)), {rect.x, rect.y}, clip);
        }
        renderer.Draw(frame);
        benchmark::DoNotOptimize(renderer.LastFrame().uiQuads);
    }
    state.counters["quads"] = renderer.LastFrame().uiQuads;
}
BENCHMARK(BM_UiFrame200Controls);

// Measuring alone, as a layout rebuild does for preferred sizes.
void BM_Measure200Labels(benchmark::State& state) {
    TextureRegistry textures;
    FontLibrary fonts(textures);
    const std::vector<std::string> labels = Labels();
    for (auto _ : state) {
        float width = 0.0f;
        // Summing the widths gives the loop one result that depends on every measurement, which
        // keeps the calls from being optimised away.
        for (int i = 0; i < CONTROLS; ++i) width += fonts.Measure(labels[i], LabelSettings(ControlRect(i))).x;
        benchmark::DoNotOptimize(width);
    }
}
BENCHMARK(BM_Measure200Labels);

}  // namespace

BENCHMARK_MAIN();
