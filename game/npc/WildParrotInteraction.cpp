#include "game/npc/WildParrotInteraction.h"

#include "engine/content/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "game/npc/DogNPC.h"
#include "game/npc/NPCBase.h"
#include "game/npc/WildParrot.h"
#include "game/world/Player.h"

namespace game {

void WildParrotInteraction::OnTriggerEnter(engine::Collider& other) {
    WildParrot* parrot = _pet.Get();
    if (!parrot) return;
    engine::GameObject& entering = other.Owner();
    if (Player* player = entering.GetComponentInParent<Player>()) {
        parrot->OnPlayerEntered(*player);
    } else if (NPCBase* resident = entering.GetComponentInParent<NPCBase>()) {
        parrot->OnResidentEntered(*resident);
    } else if (DogNPC* dog = entering.GetComponentInParent<DogNPC>()) {
        parrot->OnDogEntered(*dog);
    }
}

void WildParrotInteraction::OnTriggerExit(engine::Collider& other) {
    WildParrot* parrot = _pet.Get();
    if (!parrot) return;
    engine::GameObject& leaving = other.Owner();
    if (Player* player = leaving.GetComponentInParent<Player>()) {
        parrot->OnPlayerExited(*player);
    } else if (NPCBase* resident = leaving.GetComponentInParent<NPCBase>()) {
        parrot->OnResidentExited(*resident);
    } else if (DogNPC* dog = leaving.GetComponentInParent<DogNPC>()) {
        parrot->OnDogExited(*dog);
    }
}

void WildParrotInteraction::Describe(engine::TypeBuilder<WildParrotInteraction>& t) {
    t.Field("_pet", &WildParrotInteraction::_pet);
}

}  // namespace game
