#pragma once

#include <string_view>

namespace engine {

// The widgets a debug panel may draw, handed to the overlay's draw hook; valid only inside the hook.
class DevUi {
public:
    // Opens a panel; draw its widgets only when it returns true, and call End either way.
    bool Begin(const char* title);
    // Closes the panel Begin opened.
    void End();
    // A line of plain text.
    void Text(std::string_view text);
    // True on the frame it is clicked.
    bool Button(const char* label);
    // True when the value changed.
    bool Checkbox(const char* label, bool& value);
    // True when the value changed.
    bool SliderFloat(const char* label, float& value, float min, float max);
    // True when the value changed.
    bool SliderInt(const char* label, int& value, int min, int max);
    // A horizontal rule.
    void Separator();
    // Puts the next widget on the same line.
    void SameLine();

private:
    friend class DevOverlay;
    DevUi() = default;
};

}  // namespace engine
