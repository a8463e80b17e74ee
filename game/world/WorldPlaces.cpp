/*
 * Keeps one enabled instance reachable through a static reference and passes a chosen place from
 * its list to the player's navigation.
 */
#include "game/world/WorldPlaces.h"

#include "engine/content/TypeBuilder.h"
#include "game/world/Player.h"
#include "game/world/PlayerNavigation.h"

namespace game {

void WorldPlaces::ShowPlace(int index) {
    // Checked while still signed: cast to size_t, an index of -1 would become a huge position.
    if (index < 0 || index >= static_cast<int>(_places.size())) return;
    Player* player = Player::Instance();
    if (PlayerNavigation* navigation = player ? player->PlayerNavigation() : nullptr) {
        navigation->ShowNavigation(_places[static_cast<size_t>(index)]);
    }
}

void WorldPlaces::OnEnable() { _current = this; }

void WorldPlaces::OnDisable() {
    // If another instance was enabled before this one is disabled, the reference already points to
    // that one and must survive.
    if (_current.Get() == this) _current.Reset();
}

void WorldPlaces::Describe(engine::TypeBuilder<WorldPlaces>& t) {
    t.Field("_places", &WorldPlaces::_places)
        .Field("_trashCanPlaces", &WorldPlaces::_trashCanPlaces)
        .Method("ShowPlace", &WorldPlaces::ShowPlace);
}

}  // namespace game
