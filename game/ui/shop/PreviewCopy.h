#pragma once

#include "engine/math/Vector3.h"

#include <optional>

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

namespace game {

class ItemData;
class Pet;
class PetItem;

// A world box: its centre and half sizes.
struct ModelBounds {
    engine::Vector3 Center;
    engine::Vector3 Extents;

    engine::Vector3 Size() const { return Extents * 2.0f; }
    float MaxDimension() const;
};

// Inert copies of templates for the screens that show them: the copy's behaviour tree, physics,
// navigation, sounds and game components never run, so a preview joins no registry, pool or save.
class PreviewCopy {
public:
    static constexpr const char* ADULT_PARAMETER = "Adult";

    // A copy under `parent`, every behaviour but its renderers and animator switched off before
    // it first wakes; null when the template cannot be made.
    static engine::GameObject* Make(const engine::Template& source, engine::Transform& parent);
    // The same for a pet template: the pet component switched off as well, untappable and unleashed.
    static Pet* MakePet(const engine::Template& source, engine::Transform& parent);
    // A pet copy in its adult look, whatever its level; its object, null when it cannot be made.
    static engine::GameObject* MakeAdultPet(const engine::Template& source, engine::Transform& parent);
    // The pet item a definition's template stands for (the registry's template object); null for
    // any other kind of item.
    static PetItem* PetItemOf(const ItemData& itemData);
    // The world box around every renderer of the object and its children; none without renderers.
    static std::optional<ModelBounds> WorldBounds(const engine::GameObject& model);
};

}  // namespace game
