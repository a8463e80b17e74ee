#pragma once

#include <string>
#include <string_view>

namespace platform {

// Appends value as a quoted, escaped JSON string. Texts come from the game and from an older file
// alike, so whatever is written must read back: well-formed UTF-8 (all the game writes) is escaped
// here, anything else goes through the JSON library, which replaces what is no UTF-8.
void AppendJsonString(std::string& text, std::string_view value);

}  // namespace platform
