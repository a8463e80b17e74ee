#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

#include <string>

// Small helpers for the rows and tiles that fill their widgets from game state: an unset
// reference in the screen's content leaves that part out.
namespace game::widgets {

inline void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* shown = text.Get()) shown->SetText(value);
}

inline void SetActive(const engine::Ref<engine::GameObject>& object, bool isActive) {
    if (engine::GameObject* shown = object.Get()) shown->SetActive(isActive);
}

}  // namespace game::widgets
