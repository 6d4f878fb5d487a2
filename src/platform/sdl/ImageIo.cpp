/*
 * Moves RGBA images between memory and files through the stb libraries, and reports their failures
 * by a log line and the return value.
 */
#include "platform/sdl/ImageIo.h"

#include <algorithm>
#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/core/Log.h"

namespace Platform::Sdl {

// Swaps rows in place from the outside in: with 5 rows, 0 and 4 change places, then 1 and 3, and
// row 2 stays.
void FlipRows(RgbaImage& image) {
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(image.Pixel(0, top), image.Pixel(0, top) + stride, image.Pixel(0, bottom));
    }
}

bool SavePng(const std::filesystem::path& path, const RgbaImage& image) {
    if (image.empty()) {
        Debug::LogError("Cannot save an empty image to " + path.string());
        return false;
    }
    int written = stbi_write_png(path.string().c_str(), image.width, image.height, 4,
                                 image.pixels.data(), image.width * 4);
    if (!written) {
        Debug::LogError("Cannot write the PNG file " + path.string());
        return false;
    }
    return true;
}

std::optional<RgbaImage> LoadImageFile(const std::filesystem::path& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for four channels whatever the file holds, so the data is width × height ×
    // 4 bytes, just what RgbaImage allocates for the copy below.
    stbi_uc* data = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
    if (!data) {
        Debug::LogError("Cannot read the image " + path.string() + ": " + stbi_failure_reason());
        return std::nullopt;
    }
    RgbaImage image(width, height);
    std::memcpy(image.pixels.data(), data, image.pixels.size());
    stbi_image_free(data);
    return image;
}

}  // namespace Platform::Sdl
