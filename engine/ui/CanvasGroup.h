#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

// Settings that every element below inherits: alpha multiplies down the tree, interactable off
// makes every control below ignore input, blocks-raycasts off lets touches pass through them.
class CanvasGroup : public UiBehaviour {
public:
    // 0..1.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    // The groups above this one are not inherited.
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    // False when an enabled group on the object or above it (up to one that ignores its
    // parents) is not interactable.
    static bool AllowsInteraction(const GameObject& object);

    void AddTo(UiParts& parts) override {
        if (IsActiveAndEnabled()) parts.group = this;
    }
    static void Describe(TypeBuilder<CanvasGroup>& t);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine::ui
