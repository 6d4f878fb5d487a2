/*
 * Packs pictures with a single open shelf: _shelfX and _shelfY mark the next free corner,
 * _shelfHeight the tallest picture on that shelf so far. Add only moves forward through this
 * state, and Clear resets it without touching the texels. Before Init the size is 0 and nothing
 * fits.
 */
#include "platform/sdl/TextureAtlas.h"

#include <algorithm>
#include <cstring>

namespace Platform::Sdl {

void TextureAtlas::Init(int size) {
    _size = size;
    _texture = GlTexture(size, size);
    Clear();
}

void TextureAtlas::Clear() {
    _shelfX = _shelfY = _shelfHeight = 0;
}

float TextureAtlas::Fill() const {
    return _size > 0 ? static_cast<float>(_shelfY + _shelfHeight) / _size : 1.0f;
}

std::optional<AtlasRegion> TextureAtlas::Add(const RgbaImage& image) {
    const int width = image.width + 2 * kPadding;
    const int height = image.height + 2 * kPadding;
    if (image.empty() || width > _size || height > _size)
        return std::nullopt;
    // The width left on the old shelf is not used again before Clear.
    if (_shelfX + width > _size) {
        _shelfY += _shelfHeight;
        _shelfX = _shelfHeight = 0;
    }
    if (_shelfY + height > _size)
        return std::nullopt;

    // The picture with its transparent border, so that the border overwrites whatever an
    // earlier (cleared) picture left there.
    _padded.width = width;
    _padded.height = height;
    _padded.pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(_padded.Pixel(kPadding, y + kPadding), image.Pixel(0, y),
                    static_cast<std::size_t>(image.width) * 4);
    _texture.Update(_shelfX, _shelfY, _padded);

    AtlasRegion region;
    region.texture = _texture.id();
    region.width = image.width;
    region.height = image.height;
    const float scale = 1.0f / static_cast<float>(_size);
    // The region leaves out the border: a first picture 100 wide in an atlas of 1024 spans 2/1024
    // to 102/1024, and the next one starts at x = 104.
    region.uvMin = Vector2(_shelfX + kPadding, _shelfY + kPadding) * scale;
    region.uvMax = region.uvMin + Vector2(image.width, image.height) * scale;
    _shelfX += width;
    _shelfHeight = std::max(_shelfHeight, height);
    return region;
}

}  // namespace Platform::Sdl
