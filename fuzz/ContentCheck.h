#pragma once

#include <string_view>

namespace fuzz {

// Each builds one content file of its kind from the bytes in a fresh runtime on the shipped
// content, as the start-up check does, and throws the result away.
void CheckSceneFile(std::string_view bytes);
// A template or a screen (also a template), built by a scene that instantiates it.
void CheckTemplateFile(std::string_view bytes);
// A definition (item, event channel, sound set...), loaded as an asset.
void CheckDefinitionFile(std::string_view bytes);

}  // namespace fuzz
