/*
 * Holds one preview pet on a turntable that can be moved under a point on the screen and turned by
 * dragging. SetPet takes over a pet and releases the previous one, so at most one is shown.
 * Placement needs a camera, which comes from content or SetCamera.
 */
#include "game/ui/petcollection/PetPlatform.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiService.h"
#include "game/pets/Pet.h"

namespace game {

Pet* PetPlatform::CurrentPet() const { return _currentPet.Get(); }

void PetPlatform::SetPet(Pet* pet) {
    // Released first, even when the new pet is null, so SetPet(nullptr) empties the turntable.
    RemoveCurrentPet();
    engine::GameObject* container = _petContainer.Get();
    if (!pet || !container) return;
    _currentPet = engine::Ref<Pet>(pet);
    pet->Owner().SetActive(true);
    pet->UpdateAdult();
    engine::Transform& transform = pet->GetTransform();
    transform.SetParent(&container->GetTransform(), false);
    // Position and rotation are set after parenting because they are relative to the container;
    // only parrots get an offset.
    transform.SetLocalPosition(pet->PetType() == PetType::PARROT ? _parrotOffset : engine::Vector3{});
    transform.SetLocalRotation(engine::Quaternion::Identity());
}

void PetPlatform::RemoveCurrentPet() {
    if (Pet* pet = _currentPet.Get()) {
        pet->Owner().SetActive(false);
        // Detached as well as hidden, so the pet no longer follows this turntable.
        pet->GetTransform().SetParent(nullptr);
    }
    _currentPet = engine::Ref<Pet>();
}

void PetPlatform::MoveToScreenPosition(engine::Vector3 screenPosition) {
    const engine::Camera* camera = _platformCamera.Get();
    const auto* ui = engine::Runtime::Get().Service<engine::ui::UiService>();
    if (!camera || !ui) return;
    const engine::Vector2 screen = ui->ScreenSize();
    // Guards the divisions below against a screen without a size.
    if (screen.x <= 0.0f || screen.y <= 0.0f) return;
    // Screen y grows downwards and viewport y upwards, hence the flip. On a 1000 by 500 screen,
    // the point (250, 100) becomes (0.25, 0.8).
    const engine::Vector3 viewport{screenPosition.x / screen.x, 1.0f - screenPosition.y / screen.y, _distance};
    GetTransform().SetPosition(camera->ViewportToWorldPoint(viewport) + _offset);
}

void PetPlatform::Rotate(engine::Vector2 delta) {
    // The minus sign turns the pet against the sign of the drag. A frame of 0.02 s, a sensitivity
    // of 10 and a drag of 50 give -10 degrees.
    const float degrees = -(engine::Runtime::Get().GetTime().DeltaTime() * _controlSensitivity * delta.x);
    engine::Transform& transform = GetTransform();
    transform.SetLocalRotation(transform.LocalRotation() * engine::Quaternion::AngleAxis(degrees, engine::Vector3::Up()));
}

void PetPlatform::ShowSpawnParticles() {
    if (engine::GameObject* particles = _spawnParticles.Get()) particles->SetActive(true);
}

void PetPlatform::ResetRotation() { GetTransform().SetRotation(engine::Quaternion::Identity()); }

void PetPlatform::SetCamera(engine::Camera* platformCamera) { _platformCamera = engine::Ref<engine::Camera>(platformCamera); }

// The distance must be above 0 so that the turntable is placed in front of the camera.
void PetPlatform::Describe(engine::TypeBuilder<PetPlatform>& t) {
    t.Base<BasePreview>()
        .Field("_petContainer", &PetPlatform::_petContainer)
        .Field("_spawnParticles", &PetPlatform::_spawnParticles)
        .Field("_offset", &PetPlatform::_offset)
        .Field("_parrotOffset", &PetPlatform::_parrotOffset)
        .Field("_distance", &PetPlatform::_distance).Above(0)
        .Field("_platformCamera", &PetPlatform::_platformCamera);
}

}  // namespace game
