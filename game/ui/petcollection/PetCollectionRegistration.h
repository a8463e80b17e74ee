#pragma once

namespace game {

// The pet-collection room: its panel, pages, selection popup and turntables.
void RegisterPetCollection();

}  // namespace game
