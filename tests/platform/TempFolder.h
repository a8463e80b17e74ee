#pragma once

#include "platform/log/Log.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <signal.h>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace platform::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    // mkdtemp makes a folder no one else has: a process id can come back, and a run that was
    // killed leaves its folder behind.
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bw-platform-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

    // The names of the files in the folder whose names start with `prefix`.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_path)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        return names;
    }

private:
    std::filesystem::path _path;
};

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Collects log lines for the life of the object.
class LogCapture {
public:
    LogCapture() {
        _previous = Log::SetSink([this](LogLevel level, std::string_view line) {
            _lines.push_back({level, std::string(line)});
        });
    }
    ~LogCapture() { Log::SetSink(std::move(_previous)); }

    int Count(LogLevel level) const {
        int count = 0;
        for (const auto& line : _lines) count += line.level == level ? 1 : 0;
        return count;
    }
    bool Contains(const std::string& text) const {
        for (const auto& line : _lines) {
            if (line.text.find(text) != std::string::npos) return true;
        }
        return false;
    }

private:
    struct Line {
        LogLevel level;
        std::string text;
    };
    std::vector<Line> _lines;
    Log::Sink _previous;
};

// Writes past `bytes` fail with EFBIG while this lives, as they would on a full disk.
// (Permissions cannot stand in: tests may run as root.)
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &_previous);
        _previousHandler = ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, _previous.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_previous);
        ::signal(SIGXFSZ, _previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _previous{};
    sighandler_t _previousHandler = SIG_DFL;
};

}  // namespace platform::test
