#pragma once

#include "platform/core/Status.h"

#include <cstddef>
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

// Why a whole-file read gave nothing.
enum class ReadFault {
    None,
    Absent,
    // A folder, a pipe, a device: nothing a save or a preference could be.
    NotRegularFile,
    // Past the size limit; never read into memory.
    TooLarge,
    Failed,
};

// The outcome of a whole-file read: the bytes, or why there are none.
struct FileRead {
    std::optional<std::string> bytes;
    ReadFault fault = ReadFault::None;
};

// Whole-file operations on the data folder. Writes never leave a half-written file behind.
class Files {
public:
    // The largest file the game reads whole; anything bigger is unreadable, not a memory hog.
    static constexpr std::size_t MAX_FILE_BYTES = 64u * 1024u * 1024u;

    // Writes a temporary file beside `file`, flushes it to disk and renames it over `file`.
    // On failure the old file is untouched and the temporary file is gone.
    static Status WriteAtomic(const std::filesystem::path& file, std::string_view bytes);
    // Appends `line` and a newline in one write, creating the file when absent.
    static Status AppendLine(const std::filesystem::path& file, std::string_view line);
    // The whole content of a regular file of at most `maxBytes`; never blocks on a pipe or device.
    static FileRead Read(const std::filesystem::path& file, std::size_t maxBytes = MAX_FILE_BYTES);
    // The bytes Read gives; nothing when the file is absent or cannot be read.
    static std::optional<std::string> ReadWhole(const std::filesystem::path& file) { return Read(file).bytes; }
    // Copies `file` to a new name beside it ("save.json" -> "save.<tag>-<local time>.json", a
    // counter added when taken); returns the copy's path, nothing when the copy failed. What
    // cannot be copied (a pipe, a device, a file past the size limit) is moved there instead.
    static std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file, std::string_view tag);
    // Renames `file` to the name CopyAside would give it.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view tag);
    // Removes the temporary files WriteAtomic left beside `file` when a process was killed
    // mid-write; those of a process still running are left alone.
    static void RemoveStaleTemporaries(const std::filesystem::path& file);
    // Whether anything (file or folder) stands at the path.
    static bool Exists(const std::filesystem::path& file);
    // Removes the file; an absent file is a success.
    static Status Remove(const std::filesystem::path& file);
    // The file's current stamp; nothing when it does not exist.
    static std::optional<FileStamp> Stamp(const std::filesystem::path& file);
};

}  // namespace platform
