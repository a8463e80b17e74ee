#include "engine/content/ContentFile.h"

#include "engine/content/LoadContext.h"
#include "platform/core/JsonParse.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

bool ContentFile::Exists(const std::string& root, const std::string& path) {
    return std::filesystem::is_regular_file(std::filesystem::path(root) / path);
}

std::string ContentFile::ReadText(const std::string& root, const std::string& path, const LoadContext& ctx) {
    const std::filesystem::path file = std::filesystem::path(root) / path;
    // Only a plain file: a pipe or a device would block the start or never end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) ctx.Fail("no such file");
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > MAX_BYTES) ctx.Fail("the file is larger than " + std::to_string(MAX_BYTES) + " bytes");
    std::ifstream in(file, std::ios::binary);
    if (!in) ctx.Fail("the file cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

Json ContentFile::Parse(const std::string& text, const LoadContext& ctx) {
    platform::Result<Json> parsed = platform::ParseJson(text);
    if (!parsed) ctx.Fail(parsed.Message());
    Json document = std::move(parsed).Value();
    if (!document.is_object()) ctx.Fail("a content file holds one JSON object");
    const Json* format = json::Member(document, "format");
    if (!format || !format->is_number_integer() || format->get<int>() != FORMAT_VERSION) {
        ctx.Fail("format " + (format ? json::Describe(*format) : std::string("(missing)")) + " is not supported (expected " +
                 std::to_string(FORMAT_VERSION) + ")");
    }
    return document;
}

Json ContentFile::Read(const std::string& root, const std::string& path, const LoadContext& ctx) {
    return Parse(ReadText(root, path, ctx), ctx);
}

std::string ContentFile::TypeName(const Json& document, const LoadContext& ctx) {
    const Json* type = json::Member(document, "type");
    if (!type || !type->is_string()) ctx.Fail("the file names no \"type\"");
    return type->get<std::string>();
}

}  // namespace engine
