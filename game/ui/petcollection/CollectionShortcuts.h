#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"

namespace game {

// The HUD's ways into the pet-collection room and the diamond store (with its currency bar).
class CollectionShortcuts : public engine::Component {
public:
    void OpenPetCollection();
    void OpenStore();

    static void Describe(engine::TypeBuilder<CollectionShortcuts>& t);
};

}  // namespace game
