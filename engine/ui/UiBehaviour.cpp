/*
 * Walks an object's components once and lets each UI part enter itself; slots without a part stay
 * null.
 */
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

UiParts UiBehaviour::PartsOf(const GameObject& object) {
    UiParts parts;
    for (const auto& component : object.Components()) {
        if (auto* ui = dynamic_cast<UiBehaviour*>(component.get())) ui->AddTo(parts);
    }
    return parts;
}

}  // namespace engine::ui
