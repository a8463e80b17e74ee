/*
 * Gives the fuzz targets a temporary folder to write inputs to, and a content tree inside it made
 * of links to the shipped content plus a few real folders. Both FuzzContent and WriteScratch go
 * through Scratch, whose first call creates the folder and silences the log.
 */
#include "fuzz/FuzzInput.h"

#include "platform/log/Log.h"

#include <fstream>
#include <unistd.h>

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// The folder, removed with everything in it when the program ends.
struct ScratchFolder {
    // The process id keeps fuzzers running side by side out of each other's files.
    ScratchFolder() : path(fs::temp_directory_path() / ("bw-fuzz-" + std::to_string(::getpid()))) {
        platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
        fs::create_directories(path);
    }
    ~ScratchFolder() {
        // The overload with an error code does not throw on a failed removal, which would end the
        // program from a destructor.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

}  // namespace

const fs::path& Scratch() {
    static const ScratchFolder folder;
    return folder.path;
}

void ClearScratch() {
    for (const auto& entry : fs::directory_iterator(Scratch())) fs::remove_all(entry.path());
}

fs::path WriteScratch(const std::string& name, std::string_view bytes) {
    const fs::path file = Scratch() / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the caller opens the path.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
}

FuzzContent::FuzzContent() {
    const fs::path root = Scratch() / "content";
    const fs::path shipped = fs::path(BW_SOURCE_DIR) / "content";
    fs::create_directories(root / FOLDER);
    fs::create_directories(root / "scenes");
    // Links the shipped entries instead of copying them. The scenes folder is left out and stays a
    // real one, so a scene written here cannot land in the shipped content; names that already
    // exist are skipped.
    for (const auto& entry : fs::directory_iterator(shipped)) {
        const fs::path link = root / entry.path().filename();
        if (entry.path().filename() != "scenes" && !fs::exists(link)) fs::create_directory_symlink(entry.path(), link);
    }
    _root = root.string();
}

void FuzzContent::Write(const std::string& path, std::string_view bytes) const {
    std::ofstream(fs::path(_root) / path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzz
