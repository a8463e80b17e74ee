#pragma once

#include "platform/core/Status.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What tells one version of a file from another without reading it.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

// Whole-file operations on the data folder. Writes never leave a half-written file behind.
class Files {
public:
    // Writes a temporary file beside `file`, flushes it to disk and renames it over `file`.
    // On failure the old file is untouched and the temporary file is gone.
    static Status WriteAtomic(const std::filesystem::path& file, std::string_view bytes);
    // Removes the temporary files a killed writer left beside `file` (a live writer's are kept).
    static void RemoveLeftTemporaries(const std::filesystem::path& file);
    // Appends `line` and a newline in one write, creating the file when absent.
    static Status AppendLine(const std::filesystem::path& file, std::string_view line);
    // The whole content; nothing when the file is absent or cannot be read.
    static std::optional<std::string> ReadWhole(const std::filesystem::path& file);
    // Copies `file` to a new name beside it ("save.json" -> "save.<tag>-<local time>.json", a
    // counter added when taken); returns the copy's path, nothing when the copy failed.
    static std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file, std::string_view tag);
    // Whether anything (file or folder) stands at the path.
    static bool Exists(const std::filesystem::path& file);
    // Removes the file; an absent file is a success.
    static Status Remove(const std::filesystem::path& file);
    // The file's current stamp; nothing when it does not exist.
    static std::optional<FileStamp> Stamp(const std::filesystem::path& file);
};

}  // namespace platform
