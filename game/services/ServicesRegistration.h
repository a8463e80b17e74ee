#pragma once

namespace game {

// Ads, analytics milestones, notifications and crash-report start-up.
void RegisterServices();

}  // namespace game
