#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// An RGBA8 picture held in memory, rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes

    // Decodes a PNG (or any format stb_image reads) into RGBA; nullopt and a message naming the file on failure.
    static std::optional<Bitmap> Load(const std::string& path, std::string& error);
    // Writes a PNG; false when the file cannot be written or the bitmap is empty.
    bool WritePng(const std::string& path) const;
    // Swaps rows top for bottom (GL reads and uploads rows from the bottom).
    void FlipRows();
    // The RGBA bytes of one pixel packed as 0xRRGGBBAA; x, y from the top-left.
    uint32_t PixelAt(int x, int y) const;
};

}  // namespace engine
