/*
 * Registers padding and the settings shared by layout groups, and passes a request for immediate
 * layout to the UI service.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiService.h"

namespace engine::ui {

void Padding::Describe(TypeBuilder<Padding>& t) {
    t.Field("left", &Padding::left).Field("right", &Padding::right).Field("top", &Padding::top).Field("bottom", &Padding::bottom);
}

void LayoutGroup::RebuildImmediate() {
    // The request carries no reference to this group; without a UI service it does nothing.
    if (auto* service = Runtime::Get().Service<UiService>()) service->LayoutNow();
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& t) {
    t.Field("_padding", &LayoutGroup::_padding)
        .Field("_childAlignment", &LayoutGroup::_childAlignment)
        .Field("_fitContent", &LayoutGroup::_fitContent);
}

}  // namespace engine::ui
