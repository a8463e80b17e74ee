#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/core/ItemDataSave.h"
#include "game/world/NavigationPlace.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

class PlayerHouse;

// The world scene's registry: announces itself to the hub while enabled (so the world counts as
// loaded exactly then) and holds the world's containers, the house and the initial furniture.
class WorldSceneManager : public engine::Component {
public:
    // A point this close to the mesh is on it (the player stands on the ground, the mesh a little above).
    static constexpr float ON_MESH_DISTANCE = 1.0f;
    static constexpr float SNAP_DISTANCE = 25.0f;

    engine::Transform* FurnitureContainer() const { return TransformOf(_furnitureContainer); }
    engine::Transform* ItemsContainer() const { return TransformOf(_itemsContainer); }
    engine::Transform* PetsContainer() const { return TransformOf(_petsContainer); }
    engine::Transform* StrayPetsContainer() const { return TransformOf(_strayPetsContainer); }
    game::PlayerHouse* PlayerHouse() const;
    // The guidance arrow's target while a stray is led to the shelter.
    const NavigationPlace& PetShelterPlace() const { return _petShelterPlace; }
    // Where the player can arrive near `position`: the point itself when it is on the navigation
    // mesh, else the nearest mesh point within SNAP_DISTANCE, else the house's spawn point (a
    // saved position may lie off the mesh or out of the world). Without a spawn point, `position`.
    engine::Vector3 ArrivalOnMesh(engine::Vector3 position) const;
    // Guidance-arrow targets: the pet shop and the player's property.
    const NavigationPlace& PetShopPlace() const { return _petShopPlace; }
    const NavigationPlace& PlayerPropertyPlace() const { return _playerPropertyPlace; }
    // The house furniture a new game starts with.
    const std::vector<ItemDataSave>& HouseFurnitureInitialSave() const { return _houseFurnitureInitialSave; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<WorldSceneManager>& t);

private:
    static engine::Transform* TransformOf(const engine::Ref<engine::GameObject>& object);

    engine::Ref<engine::GameObject> _environmentObject;
    engine::Ref<engine::GameObject> _furnitureContainer;
    engine::Ref<engine::GameObject> _itemsContainer;
    engine::Ref<engine::GameObject> _petsContainer;
    engine::Ref<engine::GameObject> _strayPetsContainer;
    NavigationPlace _petShelterPlace;
    engine::Ref<game::PlayerHouse> _playerHouse;
    engine::Ref<engine::GameObject> _playerSpawnPoint;
    std::vector<ItemDataSave> _houseFurnitureInitialSave;
    NavigationPlace _petShopPlace;
    NavigationPlace _playerPropertyPlace;
};

}  // namespace game
