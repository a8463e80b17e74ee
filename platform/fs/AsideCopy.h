#pragma once

#include "platform/core/Status.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A copy of a file to be kept aside before the file is next written over: asked for when the
// file could not be read or used, made at once or, failing that, before the write, which must
// not go ahead while the copy cannot be made.
class AsideCopy {
public:
    explicit AsideCopy(std::filesystem::path file) : _file(std::move(file)) {}

    // Asks for a copy tagged `tag` ("save.<tag>-<time>.json"); an earlier request stands.
    void Request(std::string_view tag);
    // Makes the requested copy, if any and if the file is still there; a failure means: do not write.
    Status Make();
    // Drops the request (the file was removed on purpose).
    void Cancel() { _tag.reset(); }
    bool IsRequested() const { return _tag.has_value(); }

private:
    std::filesystem::path _file;
    std::optional<std::string> _tag;
};

}  // namespace platform
