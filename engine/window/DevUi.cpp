/*
 * Passes a panel's widget calls on to Dear ImGui, which works on its current context, so they
 * belong between the overlay's NewFrame and Render.
 */
#include "engine/window/DevUi.h"

#include <imgui.h>

namespace engine {

bool DevUi::Begin(const char* title) { return ImGui::Begin(title); }

void DevUi::End() { ImGui::End(); }

// Passing both ends means the view needs no terminating null, and a percent sign prints as it is.
void DevUi::Text(std::string_view text) { ImGui::TextUnformatted(text.data(), text.data() + text.size()); }

bool DevUi::Button(const char* label) { return ImGui::Button(label); }

bool DevUi::Checkbox(const char* label, bool& value) { return ImGui::Checkbox(label, &value); }

bool DevUi::SliderFloat(const char* label, float& value, float min, float max) {
    return ImGui::SliderFloat(label, &value, min, max);
}

bool DevUi::SliderInt(const char* label, int& value, int min, int max) {
    return ImGui::SliderInt(label, &value, min, max);
}

Vector2 DevUi::ScreenSize() const {
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    return {size.x, size.y};
}

void DevUi::Label(Vector2 topLeft, Vector2 size, std::string_view text, float fontSize, Color color) {
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    // ImGui wants the clip as two corners: a top left of 10, 20 with size 100, 30 gives 10, 20,
    // 110, 50.
    const ImVec4 clip{topLeft.x, topLeft.y, topLeft.x + size.x, topLeft.y + size.y};
    draw->AddText(ImGui::GetFont(), fontSize, {topLeft.x, topLeft.y}, ImGui::GetColorU32({color.r, color.g, color.b, color.a}),
                  text.data(), text.data() + text.size(), 0.0f, &clip);
}

void DevUi::Separator() { ImGui::Separator(); }

void DevUi::SameLine() { ImGui::SameLine(); }

}  // namespace engine
