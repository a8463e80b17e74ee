#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// The one folder holding everything the game keeps: save, preferences, logs of the services.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path root);

    // The folder the app was given (--data-dir), else the user's data folder for the game.
    static DataFolder Resolve(const std::optional<std::filesystem::path>& given);
    // $XDG_DATA_HOME/brindlewick when that is an absolute path, else <home>/.local/share/brindlewick.
    static std::filesystem::path DefaultRoot(const char* xdgDataHome, const char* home);

    const std::filesystem::path& Root() const { return _root; }
    // The path of a file in the folder; creates the folder on first use (a failure is logged,
    // and the write that follows reports it).
    std::filesystem::path File(std::string_view name) const;

private:
    std::filesystem::path _root;
    mutable bool _created = false;
    mutable bool _reported = false;
};

}  // namespace platform
