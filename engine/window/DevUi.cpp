#include "engine/window/DevUi.h"

#include <imgui.h>

namespace engine {

bool DevUi::Begin(const char* title) { return ImGui::Begin(title); }

void DevUi::End() { ImGui::End(); }

void DevUi::Text(std::string_view text) { ImGui::TextUnformatted(text.data(), text.data() + text.size()); }

bool DevUi::Button(const char* label) { return ImGui::Button(label); }

bool DevUi::Checkbox(const char* label, bool& value) { return ImGui::Checkbox(label, &value); }

bool DevUi::SliderFloat(const char* label, float& value, float min, float max) {
    return ImGui::SliderFloat(label, &value, min, max);
}

bool DevUi::SliderInt(const char* label, int& value, int min, int max) {
    return ImGui::SliderInt(label, &value, min, max);
}

void DevUi::Separator() { ImGui::Separator(); }

void DevUi::SameLine() { ImGui::SameLine(); }

}  // namespace engine
