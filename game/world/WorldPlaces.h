#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/world/NavigationPlace.h"

#include <vector>

namespace game {

// The world scene's named places (the park, the beach, the shop, the shelter, the property) and
// its trash cans, for the guidance arrow. Known through Current() while the world is loaded.
class WorldPlaces : public engine::Component {
public:
    // The places of the loaded world, or null.
    static WorldPlaces* Current() { return _current.Get(); }

    const std::vector<NavigationPlace>& TrashCanPlaces() const { return _trashCanPlaces; }
    // Points the player's guidance arrow at place `index` of the list; nothing outside it.
    void ShowPlace(int index);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<WorldPlaces>& t);

private:
    static inline engine::Ref<WorldPlaces> _current;

    std::vector<NavigationPlace> _places;
    std::vector<NavigationPlace> _trashCanPlaces;
};

}  // namespace game
