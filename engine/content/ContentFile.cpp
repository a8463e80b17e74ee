/*
 * Gets a content file from disk to a checked JSON document. ReadText maps each read fault to a
 * message, and Parse accepts only an object with the supported format number. Every failure leaves
 * by an exception from ctx.Fail, so callers receive usable results only.
 */
#include "engine/content/ContentFile.h"

#include "engine/content/LoadContext.h"
#include "platform/core/JsonParse.h"
#include "platform/fs/Files.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace engine {

bool ContentFile::Exists(const std::string& root, const std::string& path) {
    return std::filesystem::is_regular_file(std::filesystem::path(root) / path);
}

std::string ContentFile::ReadText(const std::string& root, const std::string& path, const LoadContext& ctx) {
    // One open, one look at what was opened, one read; only a plain file is read (a pipe or a
    // device would block the start or never end).
    platform::FileRead read = platform::Files::Read(std::filesystem::path(root) / path, MAX_BYTES);
    switch (read.fault) {
        case platform::ReadFault::None:
            if (read.bytes) return std::move(*read.bytes);
            break;
        case platform::ReadFault::Absent:
        case platform::ReadFault::NotRegularFile:
            // Fail throws, so control does not run on into the next case.
            ctx.Fail("no such file");
        case platform::ReadFault::TooLarge:
            ctx.Fail("the file is larger than " + std::to_string(MAX_BYTES) + " bytes");
        case platform::ReadFault::Failed:
            break;
    }
    // Reached by a failed read, and also by one that reports no fault but carries no bytes.
    ctx.Fail("the file cannot be read");
}

Json ContentFile::Parse(const std::string& text, const LoadContext& ctx) {
    platform::Result<Json> parsed = platform::ParseJson(text);
    if (!parsed) ctx.Fail(parsed.Message());
    Json document = std::move(parsed).Value();
    // Checked before the member lookups, since a list or a bare number can also be valid JSON.
    if (!document.is_object()) ctx.Fail("a content file holds one JSON object");
    const Json* format = json::Member(document, "format");
    // The integer test guards the conversion: 1 passes, while "1" and 1.0 are refused rather than
    // converted.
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
