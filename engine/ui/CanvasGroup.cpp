/*
 * Limits a group's alpha and decides, from the groups on an object and its ancestors, whether it
 * takes input.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/TypeBuilder.h"

#include <algorithm>

namespace engine::ui {

void CanvasGroup::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    // Walks from the object to the root. A disabled group is skipped, its ignore flag too, and a
    // group that is not interactable refuses before its own ignore flag is read.
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        for (CanvasGroup* group : t->Owner().GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) continue;
            if (!group->_interactable) return false;
            if (group->_ignoreParentGroups) return true;
        }
    }
    return true;
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& t) {
    t.Field("_alpha", &CanvasGroup::_alpha).Range(0, 1)
        .Field("_interactable", &CanvasGroup::_interactable)
        .Field("_blocksRaycasts", &CanvasGroup::_blocksRaycasts)
        .Field("_ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
}

}  // namespace engine::ui
