#pragma once

namespace game {

// Ads and notifications.
void RegisterServices();

}  // namespace game
