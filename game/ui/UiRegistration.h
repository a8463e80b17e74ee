#pragma once

namespace game {

// The game's screens, menus and popups.
void RegisterUi();

}  // namespace game
