/*
 * Picks the root of the game's data and builds paths inside it. The folder is created when a path
 * is first asked for, not when the object is made.
 */
#include "platform/fs/DataFolder.h"

#include "platform/log/Log.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace platform {
namespace fs = std::filesystem;
namespace {

constexpr const char* GAME_FOLDER = "brindlewick";

// HOME may be unset for a service account; the password database still knows the folder.
const char* HomeFromPasswordDatabase() {
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr ? entry->pw_dir : nullptr;
}

}  // namespace

DataFolder::DataFolder(fs::path root) : _root(std::move(root)) {}

DataFolder DataFolder::Resolve(const std::optional<fs::path>& given) {
    // An empty path counts as not given.
    if (given && !given->empty()) return DataFolder(*given);
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') home = HomeFromPasswordDatabase();
    return DataFolder(DefaultRoot(std::getenv("XDG_DATA_HOME"), home));
}

fs::path DataFolder::DefaultRoot(const char* xdgDataHome, const char* home) {
    // A relative XDG_DATA_HOME is passed over, since it would tie the data to the working
    // directory.
    if (xdgDataHome != nullptr && fs::path(xdgDataHome).is_absolute()) return fs::path(xdgDataHome) / GAME_FOLDER;
    // With no home at all the root becomes ./.local/share/brindlewick.
    const fs::path homeFolder = (home != nullptr && *home != '\0') ? fs::path(home) : fs::path(".");
    return homeFolder / ".local" / "share" / GAME_FOLDER;
}

fs::path DataFolder::File(std::string_view name) const {
    // After a failure _created stays false, so the next call tries again.
    if (!_created) {
        std::error_code error;
        fs::create_directories(_root, error);
        if (!error) {
            _created = true;
        } else if (!_reported) {
            // Said once: every file asked for after this one would only repeat it.
            Log::Warning("Could not create the data folder " + _root.string() + ": " + error.message());
            _reported = true;
        }
    }
    // The path is returned even when the folder could not be made.
    return _root / name;
}

}  // namespace platform
