#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "game/ui/shop/BasePreview.h"

namespace engine {
class Camera;
}

namespace game {

class Pet;

// A turntable of the pet-collection room: holds one preview pet, stands under the screen point
// its page gives it and turns with the page's drag (never by itself).
class PetPlatform : public BasePreview {
public:
    Pet* CurrentPet() const;

    // Puts a pet on (null: only takes the current one off).
    void SetPet(Pet* pet);
    void RemoveCurrentPet();
    // Under a screen point (pixels, y from the top), `_distance` in front of the room camera.
    void MoveToScreenPosition(engine::Vector3 screenPosition);
    void Rotate(engine::Vector2 delta) override;
    void ShowSpawnParticles();
    void ResetRotation();
    void SetCamera(engine::Camera* platformCamera);

    static void Describe(engine::TypeBuilder<PetPlatform>& t);

private:
    engine::Ref<engine::GameObject> _petContainer;
    engine::Ref<engine::GameObject> _spawnParticles;
    engine::Vector3 _offset;
    engine::Vector3 _parrotOffset{0.0f, 0.2f, 0.0f};
    float _distance = 5.0f;
    engine::Ref<engine::Camera> _platformCamera;
    engine::Ref<Pet> _currentPet;
};

}  // namespace game
