#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

// The input as text.
inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process's own under the system's temporary folder, emptied at exit; the log
// is silenced on first use, since millions of inputs would drown the output.
const std::filesystem::path& Scratch();
// Empties the scratch folder (copies kept aside pile up otherwise).
void ClearScratch();
// Writes the bytes to a file of the scratch folder (replacing it) and returns its path.
std::filesystem::path WriteScratch(const std::string& name, std::string_view bytes);

// A content folder that shows the shipped content and, under fuzzed/, the files written here.
class FuzzContent {
public:
    static constexpr const char* FOLDER = "fuzzed";

    FuzzContent();
    const std::string& Root() const { return _root; }
    // Writes a file under the content root, e.g. "fuzzed/input.json" or "scenes/fuzzed.json".
    void Write(const std::string& path, std::string_view bytes) const;

private:
    std::string _root;
};

}  // namespace fuzz
