#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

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
    // The size of the screen in pixels.
    Vector2 ScreenSize() const;
    // A line of text over everything, its top left at a screen point (pixels, y from the top),
    // clipped to width x height; fontSize in pixels.
    void Label(Vector2 topLeft, Vector2 size, std::string_view text, float fontSize, Color color);
    // A horizontal rule.
    void Separator();
    // Puts the next widget on the same line.
    void SameLine();

private:
    friend class DevOverlay;
    DevUi() = default;
};

}  // namespace engine
