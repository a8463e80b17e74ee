#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <string>
#include <utility>

namespace game {

// A place the guidance arrow can point at: the term of its name and the object standing there.
struct NavigationPlace {
    std::string Title;
    engine::Ref<engine::GameObject> Place;

    NavigationPlace() = default;
    NavigationPlace(std::string title, engine::GameObject* place) : Title(std::move(title)), Place(place) {}

    static void Describe(engine::TypeBuilder<NavigationPlace>& t) {
        t.Field("Title", &NavigationPlace::Title).Field("Place", &NavigationPlace::Place);
    }
};

}  // namespace game
