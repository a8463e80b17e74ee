/*
 * Smooths the frame time and formats it as a label. Update feeds each frame's unscaled duration to
 * Record, so a changed game speed does not distort the reading; OnGui only reads the result.
 */
#include "game/core/dev/FPSDisplay.h"

#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/window/DevUi.h"

#include <cstdio>

namespace game {
namespace {

constexpr engine::Color LABEL_COLOR{0.0f, 0.0f, 0.5f, 1.0f};

}  // namespace

void FPSDisplay::Update() { Record(engine::Runtime::Get().GetTime().UnscaledDeltaTime()); }

// From 0.020 s, a frame of 0.030 s moves the value to 0.021 s, so a single slow frame barely
// shows.
void FPSDisplay::Record(float frameSeconds) { deltaTime += (frameSeconds - deltaTime) * SMOOTHING; }

std::string FPSDisplay::Label() const {
    const float fps = deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", deltaTime * 1000.0f, fps);
    return text;
}

void FPSDisplay::OnGui(engine::DevUi& ui) const {
    const engine::Vector2 screen = ui.ScreenSize();
    // Integer arithmetic drops the fraction: a height of 1080 gives 2160 / 100 = 21.
    const int height = static_cast<int>(screen.y) * 2 / 100;
    ui.Label({0.0f, 0.0f}, {screen.x, static_cast<float>(height)}, Label(), static_cast<float>(height), LABEL_COLOR);
}

void FPSDisplay::Describe(engine::TypeBuilder<FPSDisplay>&) {}

}  // namespace game
