/*
 * Holds the tag of a pending copy until the copy exists. Make clears it on success or when there
 * is no file to copy, and keeps it on failure, so the next Make tries again.
 */
#include "platform/fs/AsideCopy.h"

#include "platform/fs/Files.h"
#include "platform/log/Log.h"

namespace platform {

void AsideCopy::Request(std::string_view tag) {
    if (!_tag) _tag = std::string(tag);
}

Status AsideCopy::Make() {
    if (!_tag) return Status::Ok();
    if (!Files::Exists(_file)) {
        _tag.reset();
        return Status::Ok();
    }
    const std::optional<std::filesystem::path> aside = Files::CopyAside(_file, *_tag);
    if (!aside) {
        Log::Error("Could not keep " + _file.string() + " aside; it is not written over until it is");
        return Status::Failure("could not keep " + _file.string() + " aside");
    }
    Log::Warning("Kept " + _file.string() + " aside as " + aside->string());
    _tag.reset();
    return Status::Ok();
}

}  // namespace platform
