/*
 * Links the world scene to the hub and the player: enabling publishes this registry and gives the
 * player its house, and disabling takes back only what still points here. ArrivalOnMesh turns a
 * wanted position into an arrival point through ever looser fallbacks. The containers are held as
 * object references and resolved by TransformOf on each request.
 */
#include "game/core/WorldSceneManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/nav/NavMesh.h"
#include "engine/object/GameObject.h"
#include "game/core/GameManager.h"
#include "game/world/Player.h"
#include "game/world/PlayerHouse.h"
#include "platform/log/Log.h"

namespace game {

game::PlayerHouse* WorldSceneManager::PlayerHouse() const { return _playerHouse.Get(); }

void WorldSceneManager::OnEnable() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    hub->SetWorldSceneManager(this);
    // If no player exists at this moment, the house is not handed over by this call.
    if (Player* player = Player::Instance()) player->SetPlayerHouse(PlayerHouse());
}

void WorldSceneManager::OnDisable() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    // Another world registry may have announced itself since: leave its references alone.
    if (hub->WorldSceneManager() == this) hub->SetWorldSceneManager(nullptr);
    Player* player = Player::Instance();
    // Checked apart from the registry, so a player already given another world's house keeps it.
    if (player && player->PlayerHouse() == PlayerHouse()) player->SetPlayerHouse(nullptr);
}

engine::Vector3 WorldSceneManager::ArrivalOnMesh(engine::Vector3 position) const {
    // Returns the position itself, not the sampled point, so a player standing slightly below the
    // mesh keeps that height.
    if (engine::NavMesh::SamplePosition(position, ON_MESH_DISTANCE)) return position;
    // A point 10 units from the mesh fails the first test but passes this one, and moves to the
    // nearest mesh point; one 40 units away fails both and goes on to the spawn point.
    if (const auto nearest = engine::NavMesh::SamplePosition(position, SNAP_DISTANCE)) {
        platform::Log::Info("The player's arrival point is off the navigation mesh; moved to the nearest point on it");
        return nearest->position;
    }
    const engine::Transform* spawn = TransformOf(_playerSpawnPoint);
    // The last resort is the unchanged position, so the caller gets a usable vector on every path.
    if (!spawn) return position;
    platform::Log::Info("The player's arrival point is far from the navigation mesh; arriving at the house instead");
    return spawn->Position();
}

engine::Transform* WorldSceneManager::TransformOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* found = object.Get();
    return found ? &found->GetTransform() : nullptr;
}

void WorldSceneManager::Describe(engine::TypeBuilder<WorldSceneManager>& t) {
    t.Field("_environmentObject", &WorldSceneManager::_environmentObject)
        .Field("_furnitureContainer", &WorldSceneManager::_furnitureContainer)
        .Field("_itemsContainer", &WorldSceneManager::_itemsContainer)
        .Field("_petsContainer", &WorldSceneManager::_petsContainer)
        .Field("_strayPetsContainer", &WorldSceneManager::_strayPetsContainer)
        .Field("_petShelterPlace", &WorldSceneManager::_petShelterPlace)
        .Field("_playerHouse", &WorldSceneManager::_playerHouse)
        .Field("_playerSpawnPoint", &WorldSceneManager::_playerSpawnPoint)
        .Field("_houseFurnitureInitialSave", &WorldSceneManager::_houseFurnitureInitialSave)
        .Field("_petShopPlace", &WorldSceneManager::_petShopPlace)
        .Field("_playerPropertyPlace", &WorldSceneManager::_playerPropertyPlace);
}

}  // namespace game
