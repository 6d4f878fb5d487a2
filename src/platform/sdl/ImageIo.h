#pragma once
// Images in memory (8-bit RGBA, rows top first) and their files: PNG screenshots out,
// sprite images in.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace Platform::Sdl {

struct RgbaImage {
    int width = 0;
    int height = 0;
    // width × height × 4 bytes, the top row first.
    std::vector<std::uint8_t> pixels;

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4) {}

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint8_t* Pixel(int x, int y) {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    }
    const std::uint8_t* Pixel(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

// Reverses the order of the rows: OpenGL reads the framebuffer bottom row first.
void FlipRows(RgbaImage& image);

// Writes a PNG; false (with an error logged that names the file) when it cannot.
bool SavePng(const std::filesystem::path& path, const RgbaImage& image);

// Reads a PNG, JPEG, BMP or TGA as RGBA; nothing (with an error logged) when it cannot.
std::optional<RgbaImage> LoadImageFile(const std::filesystem::path& path);

}  // namespace Platform::Sdl
