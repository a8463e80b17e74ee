#include "game/ui/HotBarMenu.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void HotBarMenu::SetInteractable(bool isInteractable) {
    if (auto* group = _canvasGroup.Get()) group->SetInteractable(isInteractable);
}

void HotBarMenu::BlockHotbarSelection(bool isBlocked) {
    if (auto* items = _itemsCanvasGroup.Get()) items->SetBlocksRaycasts(isBlocked);
}

bool HotBarMenu::IsHotbarSelectionBlocked() const {
    const auto* items = _itemsCanvasGroup.Get();
    return items && items->BlocksRaycasts();
}

void HotBarMenu::EnableDrag(bool) {}

void HotBarMenu::SetItemToggleActive(Item*) {}

void HotBarMenu::Describe(engine::TypeBuilder<HotBarMenu>& t) {
    t.Field("_canvasGroup", &HotBarMenu::_canvasGroup).Field("_itemsCanvasGroup", &HotBarMenu::_itemsCanvasGroup);
}

}  // namespace game
