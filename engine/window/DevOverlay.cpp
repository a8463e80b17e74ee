/*
 * Runs a Dear ImGui context over SDL2 and OpenGL 3 and draws the frame-time graph and the hook's
 * panel in it. Events and frame times are taken in whether or not the overlay is shown; Render
 * goes through a full ImGui frame each time and leaves the windows out while hidden. The frame
 * times sit in a ring that RecordFrameTime writes and DrawFrameTimes reads.
 */
#include "engine/window/DevOverlay.h"

#include "engine/window/DevUi.h"
#include "engine/window/NativeWindow.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cstdio>

namespace engine {

struct DevOverlay::Impl {
    ImGuiContext* context = nullptr;
};

DevOverlay::DevOverlay(const NativeWindow& native) : _impl(std::make_unique<Impl>()) {
    _impl->context = ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini next to the game
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(native.window, native.context);
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

DevOverlay::~DevOverlay() {
    // The backends shut down first, because they keep their state in the context destroyed last.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(_impl->context);
}

void DevOverlay::RecordFrameTime(float seconds) {
    _frameMs[_nextFrame] = seconds * 1000.0f;
    _nextFrame = (_nextFrame + 1) % FRAME_HISTORY;
}

bool DevOverlay::WantsMouse() const { return _visible && ImGui::GetIO().WantCaptureMouse; }

bool DevOverlay::WantsKeyboard() const { return _visible && ImGui::GetIO().WantCaptureKeyboard; }

void DevOverlay::ProcessEvent(const void* sdlEvent) {
    const auto* event = static_cast<const SDL_Event*>(sdlEvent);
    // Key repeats are skipped, or holding F1 would flicker the overlay on and off.
    if (event->type == SDL_KEYDOWN && event->key.keysym.scancode == SDL_SCANCODE_F1 && event->key.repeat == 0) {
        _visible = !_visible;
    }
    ImGui_ImplSDL2_ProcessEvent(event);
}

void DevOverlay::Render() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    if (_visible) {
        DrawFrameTimes();
        if (_hook) {
            ImGui::SetNextWindowPos({10, 110}, ImGuiCond_FirstUseEver);  // below the graph
            DevUi ui;
            _hook(ui);
        }
    }
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DevOverlay::DrawFrameTimes() const {
    // Adding FRAME_HISTORY first keeps the unsigned index from wrapping below zero: with
    // _nextFrame at 0 the newest entry is 119.
    const size_t newest = (_nextFrame + FRAME_HISTORY - 1) % FRAME_HISTORY;
    const float ms = _frameMs[newest];
    const float worst = *std::max_element(_frameMs.begin(), _frameMs.end());
    char label[64];
    std::snprintf(label, sizeof label, "%.1f ms (%.0f fps)", ms, ms > 0.0f ? 1000.0f / ms : 0.0f);
    ImGui::SetNextWindowPos({10, 10}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.6f);
    ImGui::Begin("Frame time", nullptr,
                 ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav);
    // Starting at _nextFrame, the oldest entry, draws the ring in time order; the scale reaches at
    // least 33.3 ms, so short frames stay low.
    ImGui::PlotLines("##frames", _frameMs.data(), static_cast<int>(FRAME_HISTORY), static_cast<int>(_nextFrame),
                     label, 0.0f, std::max(worst, 33.3f), {240, 60});
    ImGui::End();
}

}  // namespace engine
