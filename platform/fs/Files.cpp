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

Status ErrnoFailure(std::string_view action, const fs::path& file, int error) {
    return Status::Failure("could not " + std::string(action) + " " + file.string() + ": " + std::strerror(error));
}

std::string TemporaryPrefix(const fs::path& file) { return "." + file.filename().string() + ".tmp-"; }

// Hidden, and unique per process and call, so two writers never share a temporary file.
fs::path TemporarySibling(const fs::path& file) {
    static std::atomic<unsigned> counter{0};
    const std::string name =
        TemporaryPrefix(file) + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    return file.parent_path() / name;
}

// The writer's process id in a temporary file's name; nothing when the name is not one of ours.
std::optional<pid_t> TemporaryOwner(const std::string& name, const std::string& prefix) {
    if (name.rfind(prefix, 0) != 0) return std::nullopt;
    const std::string rest = name.substr(prefix.size());
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string::npos) return std::nullopt;
    pid_t pid = 0;
    const auto parsed = std::from_chars(rest.data(), rest.data() + dash, pid);
    if (parsed.ec != std::errc() || parsed.ptr != rest.data() + dash || pid <= 0) return std::nullopt;
    return pid;
}

bool IsRunning(pid_t pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM; }

// Reads what is left of an open file up to one byte past the limit, so a file that grew past
// it since it was examined is still caught.
FileRead ReadOpen(int fd, std::size_t maxBytes) {
    std::string content;
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            return {std::nullopt, ReadFault::Failed};
        }
        content.append(buffer, static_cast<std::size_t>(count));
        if (content.size() > maxBytes) return {std::nullopt, ReadFault::TooLarge};
    }
    return {std::move(content), ReadFault::None};
}

Status WriteAll(int fd, std::string_view bytes, const fs::path& file) {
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
    for (int n = 2; Files::Exists(candidate); ++n) {
        candidate = file.parent_path() / (base + "-" + std::to_string(n) + extension);
    }
    return candidate;
}

std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

Status Files::WriteAtomic(const fs::path& file, std::string_view bytes) {
    const fs::path temporary = TemporarySibling(file);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return ErrnoFailure("create", temporary, errno);
    Status status = WriteAll(fd, bytes, temporary);
    if (status && ::fsync(fd) != 0) status = ErrnoFailure("flush", temporary, errno);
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

FileRead Files::Read(const fs::path& file, std::size_t maxBytes) {
    // Non-blocking, so opening a pipe with no writer returns at once instead of waiting forever.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return {std::nullopt, errno == ENOENT ? ReadFault::Absent : ReadFault::Failed};
    struct stat info {};
    FileRead read;
    if (::fstat(fd, &info) != 0) {
        read.fault = ReadFault::Failed;
    } else if (!S_ISREG(info.st_mode)) {
        read.fault = ReadFault::NotRegularFile;
    } else if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        read.fault = ReadFault::TooLarge;
    } else {
        read = ReadOpen(fd, maxBytes);
    }
    ::close(fd);
    return read;
}

std::optional<fs::path> Files::CopyAside(const fs::path& file, std::string_view tag) {
    const FileRead read = Read(file);
    if (read.fault == ReadFault::NotRegularFile || read.fault == ReadFault::TooLarge) return MoveAside(file, tag);
    if (!read.bytes) return std::nullopt;
    const fs::path aside = UniqueAsideName(file, tag);
    if (!WriteAtomic(aside, *read.bytes)) return std::nullopt;
    return aside;
}

std::optional<fs::path> Files::MoveAside(const fs::path& file, std::string_view tag) {
    const fs::path aside = UniqueAsideName(file, tag);
    if (::rename(file.c_str(), aside.c_str()) != 0) return std::nullopt;
    SyncFolder(file.parent_path());
    return aside;
}

void Files::RemoveStaleTemporaries(const fs::path& file) {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const std::string prefix = TemporaryPrefix(file);
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const std::optional<pid_t> owner = TemporaryOwner(name, prefix);
        if (owner && !IsRunning(*owner)) ::unlink(entry->path().c_str());
    }
}

bool Files::Exists(const fs::path& file) {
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
    return FileStamp{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                     static_cast<std::int64_t>(info.st_size), Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim)};
}

}  // namespace platform
