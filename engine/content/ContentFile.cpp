#include "engine/content/ContentFile.h"

#include "engine/content/LoadContext.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

bool ContentFile::Exists(const std::string& root, const std::string& path) {
    return std::filesystem::is_regular_file(std::filesystem::path(root) / path);
}

Json ContentFile::Read(const std::string& root, const std::string& path, const LoadContext& ctx) {
    std::ifstream in(std::filesystem::path(root) / path, std::ios::binary);
    if (!in) ctx.Fail("the file cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    Json document = Json::parse(text.str(), nullptr, false);
    if (document.is_discarded()) {
        // Parse again with exceptions on, only to say where the JSON breaks.
        try {
            [[maybe_unused]] const Json strict = Json::parse(text.str());
        } catch (const Json::parse_error& e) {
            ctx.Fail(std::string("bad JSON: ") + e.what());
        }
        ctx.Fail("bad JSON");
    }
    if (!document.is_object()) ctx.Fail("a content file holds one JSON object");
    const Json* format = json::Member(document, "format");
    if (!format || !format->is_number_integer() || format->get<int>() != FORMAT_VERSION) {
        ctx.Fail("format " + (format ? format->dump() : std::string("(missing)")) + " is not supported (expected " +
                 std::to_string(FORMAT_VERSION) + ")");
    }
    return document;
}

std::string ContentFile::TypeName(const Json& document, const LoadContext& ctx) {
    const Json* type = json::Member(document, "type");
    if (!type || !type->is_string()) ctx.Fail("the file names no \"type\"");
    return type->get<std::string>();
}

}  // namespace engine
