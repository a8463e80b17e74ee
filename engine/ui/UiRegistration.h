#pragma once

namespace engine::ui {

// The UI canvas, its controls and layouts, and the UI service.
void RegisterUi();

}  // namespace engine::ui
