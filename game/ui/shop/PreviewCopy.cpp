/*
 * Makes copies of templates that can be looked at but don't act, and measures how much room they
 * take. Make is the base: MakePet adds the check for a pet, and MakeAdultPet sets the adult look
 * on top of that. WorldBounds reads the meshes where they stand at the time of the call, so a
 * caller that scales or moves a model has to measure again.
 */
#include "game/ui/shop/PreviewCopy.h"

#include "engine/anim/Animator.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/pets/Pet.h"
#include "game/pets/PetController.h"
#include "game/world/items/ItemData.h"
#include "game/world/items/PetItem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {
namespace {

// What a preview keeps running: how it looks and how it is posed.
bool KeepsRunning(const engine::Component& component) {
    // The casts also accept classes derived from these three. A component type needed for the look
    // of a copy has to be added here, or it is switched off.
    return dynamic_cast<const engine::MeshRenderer*>(&component) || dynamic_cast<const engine::Animator*>(&component) ||
           dynamic_cast<const engine::ui::RectTransform*>(&component);
}

void SwitchOffBehaviours(engine::GameObject& object) {
    for (const auto& component : object.Components()) {
        if (!KeepsRunning(*component)) component->SetEnabled(false);
    }
    // Goes down the whole tree, since behaviours on child objects would otherwise start with the
    // copy.
    for (engine::Transform* child : object.GetTransform().Children()) SwitchOffBehaviours(child->Owner());
}

}  // namespace

// Half sizes of (0.5, 1, 0.25) are full sizes of (1, 2, 0.5), so the answer is 2.
float ModelBounds::MaxDimension() const {
    const engine::Vector3 size = Size();
    return std::max({size.x, size.y, size.z});
}

engine::GameObject* PreviewCopy::Make(const engine::Template& source, engine::Transform& parent) {
    // Made under an inactive holder, nothing of the copy wakes before its behaviours are off.
    engine::Runtime& runtime = engine::Runtime::Get();
    engine::GameObject& holder = runtime.CreateObject("PreviewHolder");
    holder.SetActive(false);
    engine::GameObject* copy = engine::Instantiate(source, &holder.GetTransform());
    if (copy) {
        SwitchOffBehaviours(*copy);
        // Moved only after the behaviours are off, as the new parent may be active, and before the
        // holder is destroyed, which would take its children with it.
        copy->GetTransform().SetParent(&parent, false);
    }
    runtime.Destroy(holder);
    return copy;
}

Pet* PreviewCopy::MakePet(const engine::Template& source, engine::Transform& parent) {
    engine::GameObject* copy = Make(source, parent);
    Pet* pet = copy ? copy->GetComponent<Pet>() : nullptr;
    // A template without a pet component is of no use here; its copy is destroyed so that it
    // doesn't stay under the parent.
    if (copy && !pet) engine::Runtime::Get().Destroy(*copy);
    if (!pet) return nullptr;
    pet->SetIsLeashed(false);
    return pet;
}

engine::GameObject* PreviewCopy::MakeAdultPet(const engine::Template& source, engine::Transform& parent) {
    Pet* pet = MakePet(source, parent);
    if (!pet) return nullptr;
    // This works on a copy because the animator is among the components left running. A pet
    // without an animator is still returned, in its default look.
    if (engine::Animator* animator = pet->Animator()) animator->SetBool(ADULT_PARAMETER, true);
    return &pet->Owner();
}

PetItem* PreviewCopy::PetItemOf(const ItemData& itemData) {
    const GameManager* hub = GameManager::Instance();
    PetController* pets = hub ? hub->PetController() : nullptr;
    // Null also while the game manager or its pet controller isn't there, so callers then treat a
    // pet as a plain item.
    return pets ? pets->GetPetItemByGUID(itemData.ItemGuid()) : nullptr;
}

std::optional<ModelBounds> PreviewCopy::WorldBounds(const engine::GameObject& model) {
    auto* render = engine::Runtime::Get().Service<engine::RenderService>();
    if (!render) return std::nullopt;
    constexpr float BIG = std::numeric_limits<float>::max();
    // Starting from the opposite extremes lets the first vertex replace both corners.
    engine::Vector3 lowest{BIG, BIG, BIG};
    engine::Vector3 highest{-BIG, -BIG, -BIG};
    bool any = false;
    for (engine::MeshRenderer* renderer : model.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const engine::MeshData* mesh = render->Meshes().Find(render->Mesh(renderer->MeshName()));
        if (!mesh) continue;
        const engine::Transform& transform = renderer->GetTransform();
        for (const engine::Vertex& vertex : mesh->vertices) {
            // Each vertex is taken to world space by itself, which keeps the box tight for rotated
            // models but costs a pass over all their vertices.
            const engine::Vector3 world = transform.TransformPoint(vertex.position);
            lowest = {std::min(lowest.x, world.x), std::min(lowest.y, world.y), std::min(lowest.z, world.z)};
            highest = {std::max(highest.x, world.x), std::max(highest.y, world.y), std::max(highest.z, world.z)};
            any = true;
        }
    }
    // Without a single vertex the corners are still the starting extremes and would give a
    // nonsense box.
    if (!any) return std::nullopt;
    // With x running from -1 to 3, the centre is 1 and the half size 2.
    return ModelBounds{(lowest + highest) * 0.5f, (highest - lowest) * 0.5f};
}

}  // namespace game
