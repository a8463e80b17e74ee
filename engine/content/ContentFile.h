#pragma once

#include "engine/content/Json.h"

#include <cstdint>
#include <string>

namespace engine {

class LoadContext;

// Reading a content file: the JSON, its format version and its type.
class ContentFile {
public:
    static constexpr int FORMAT_VERSION = 1;
    // Far above any scene or template we write; a larger file is refused before it is read.
    static constexpr std::uintmax_t MAX_BYTES = 16u << 20;

    static bool Exists(const std::string& root, const std::string& path);
    // The parsed file; a missing file, bad JSON or another format version fails through ctx.
    static Json Read(const std::string& root, const std::string& path, const LoadContext& ctx);
    // The two halves of Read: the file's text, and the document in a text.
    static std::string ReadText(const std::string& root, const std::string& path, const LoadContext& ctx);
    static Json Parse(const std::string& text, const LoadContext& ctx);
    static std::string TypeName(const Json& document, const LoadContext& ctx);
};

}  // namespace engine
