#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

// Writes a text of a track panel, when the panel has it.
inline void ShowTrackText(const engine::Ref<engine::ui::Text>& text, std::string value) {
    if (engine::ui::Text* target = text.Get()) target->SetText(std::move(value));
}

}  // namespace game
