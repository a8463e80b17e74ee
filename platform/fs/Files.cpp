/*
 * Reads and writes whole files through POSIX descriptors and turns errno into a Status message. A
 * replacement is written to a hidden sibling, synced and then renamed, so a reader opens either
 * the old content or the new. The sibling's name carries the writer's process id, by which
 * RemoveLeftTemporaries tells a leftover from a file still being written. CopyAside is built from
 * ReadWhole and WriteAtomic.
 */
#include "platform/fs/Files.h"

#include <atomic>
#include <charconv>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace fs = std::filesystem;
namespace {

// The error number is passed in because the string work here could change errno.
Status ErrnoFailure(std::string_view action, const fs::path& file, int error) {
    return Status::Failure("could not " + std::string(action) + " " + file.string() + ": " + std::strerror(error));
}

// ".save.json.tmp-": the start of the names of a file's temporary siblings.
std::string TemporaryPrefix(const fs::path& file) { return "." + file.filename().native() + ".tmp-"; }

// Hidden, and unique per process and call, so two writers never share a temporary file.
fs::path TemporarySibling(const fs::path& file) {
    // Atomic, so threads writing at the same time get different numbers.
    static std::atomic<unsigned> counter{0};
    const std::string name =
        TemporaryPrefix(file) + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    // For save.json, process 4711 and the first call this gives ".save.json.tmp-4711-0". It stays
    // in the same folder because rename cannot cross file systems.
    return file.parent_path() / name;
}

// Whether the process named in a temporary file's name ("<prefix><pid>-<n>") still runs and is not us.
bool WrittenByAnotherLiveProcess(std::string_view name, size_t prefixLength) {
    const std::string_view rest = name.substr(prefixLength);
    pid_t pid = 0;
    // Parsing stops at the dash: "4711-0" gives 4711.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    // Our own id counts as not live, so RemoveLeftTemporaries must not run while this process is
    // inside WriteAtomic for the same file.
    if (error != std::errc() || pid <= 0 || pid == ::getpid()) return false;
    // Signal 0 delivers nothing and only tests for the process; EPERM means it exists but belongs
    // to another user.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

Status WriteAll(int fd, std::string_view bytes, const fs::path& file) {
    // write may take fewer bytes than offered, so the loop drops what was taken and goes on with
    // the rest.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return ErrnoFailure("write", file, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return Status::Ok();
}

// Makes the rename itself durable; a failure here leaves a complete file either way.
void SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which open would reject.
    const fs::path path = folder.empty() ? fs::path(".") : folder;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string LocalTimeTag() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

fs::path UniqueAsideName(const fs::path& file, std::string_view tag) {
    const std::string base = file.stem().string() + "." + std::string(tag) + "-" + LocalTimeTag();
    const std::string extension = file.extension().string();
    fs::path candidate = file.parent_path() / (base + extension);
    // The time has a resolution of one second, so a second copy with the same tag can find its
    // name taken: save.bad-<time>.json is then followed by save.bad-<time>-2.json.
    for (int n = 2; Files::Exists(candidate); ++n) {
        candidate = file.parent_path() / (base + "-" + std::to_string(n) + extension);
    }
    return candidate;
}

std::int64_t Nanoseconds(const timespec& time) {
    // Widened before multiplying; the result fits in 64 bits for about 292 years either side of
    // 1970.
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

void Files::RemoveLeftTemporaries(const fs::path& file) {
    const std::string prefix = TemporaryPrefix(file);
    std::error_code failed;
    // Best effort: a folder that cannot be opened gives an empty loop, and a failed removal does
    // not stop the others.
    for (const auto& entry : fs::directory_iterator(file.parent_path(), failed)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0 || WrittenByAnotherLiveProcess(name, prefix.size())) continue;
        fs::remove(entry.path(), failed);
    }
}

Status Files::WriteAtomic(const fs::path& file, std::string_view bytes) {
    const fs::path temporary = TemporarySibling(file);
    // O_EXCL refuses a name that already exists, so another file's content is never overwritten
    // here.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return ErrnoFailure("create", temporary, errno);
    Status status = WriteAll(fd, bytes, temporary);
    // The data must reach the disk before the rename, or a crash could leave the final name on
    // incomplete content.
    if (status && ::fsync(fd) != 0) status = ErrnoFailure("flush", temporary, errno);
    // The descriptor is closed whatever happened before, but an earlier error keeps its message.
    if (::close(fd) != 0 && status) status = ErrnoFailure("close", temporary, errno);
    if (status && ::rename(temporary.c_str(), file.c_str()) != 0) status = ErrnoFailure("replace", file, errno);
    if (!status) {
        ::unlink(temporary.c_str());
        return status;
    }
    SyncFolder(file.parent_path());
    return Status::Ok();
}

Status Files::AppendLine(const fs::path& file, std::string_view line) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return ErrnoFailure("open", file, errno);
    std::string text(line);
    text += '\n';
    Status status = WriteAll(fd, text, file);
    if (::close(fd) != 0 && status) status = ErrnoFailure("close", file, errno);
    return status;
}

std::optional<std::string> Files::ReadWhole(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string content;
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        // Zero is the end of the file, so an empty file gives an empty string, not nullopt.
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        content.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return content;
}

std::optional<fs::path> Files::CopyAside(const fs::path& file, std::string_view tag) {
    const std::optional<std::string> content = ReadWhole(file);
    if (!content) return std::nullopt;
    const fs::path aside = UniqueAsideName(file, tag);
    if (!WriteAtomic(aside, *content)) return std::nullopt;
    return aside;
}

bool Files::Exists(const fs::path& file) {
    // stat follows symbolic links, so a link whose target is gone counts as absent.
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0;
}

Status Files::Remove(const fs::path& file) {
    if (::unlink(file.c_str()) == 0 || errno == ENOENT) return Status::Ok();
    return ErrnoFailure("remove", file, errno);
}

std::optional<FileStamp> Files::Stamp(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return std::nullopt;
    // The change time is included because a tool can set the modification time back, and doing so
    // moves the change time.
    return FileStamp{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                     static_cast<std::int64_t>(info.st_size), Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim)};
}

}  // namespace platform
