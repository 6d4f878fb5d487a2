/*
 * Turns text and sprite names into texture regions, making each picture on first request and
 * looking it up afterwards. Text and SpriteRegion both store through Place, which falls back to a
 * separate texture and sets _overflowed; EndFrame reads that flag and the atlas's fill to decide
 * on Compact. Regions describe the current packing, so EndFrame belongs after the draws that use
 * them. Sprite stays outside this cycle, and its textures survive a compaction.
 */
#include "platform/sdl/TextureCache.h"

#include <cmath>
#include <system_error>

#include "platform/core/Log.h"

namespace Platform::Sdl {
namespace {

std::string TextKey(std::string_view text, const TextStyle& style) {
    std::string key(text);
    // The separator keeps text and size apart: without it, "A" at size 14 and "A1" at size 4 would
    // both begin "A14r".
    key += '\x1f';
    key += std::to_string(style.pixelSize) + (style.bold ? "b" : "r") + '/' +
           std::to_string(style.wrapWidth) + '/' + std::to_string(static_cast<int>(style.align)) +
           '/' + style.font.string();
    return key;
}

// White, with an alpha made by `alpha` from the distance to the centre (0 there, 1 at the
// middle of each edge).
template <typename Alpha>
RgbaImage RoundPicture(int size, Alpha alpha) {
    RgbaImage picture(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples at pixel centres: for size 32, x = 0 gives 0.5 / 16 - 1 = -0.96875. In the
            // corners the length exceeds 1, so `alpha` must cope with that.
            Vector2 offset = (Vector2(x, y) + 0.5f) / (size * 0.5f) - 1.0f;
            std::uint8_t* pixel = picture.Pixel(x, y);
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = static_cast<std::uint8_t>(Mathf::Clamp01(alpha(glm::length(offset))) * 255);
        }
    }
    return picture;
}

RgbaImage WhitePicture() {
    RgbaImage white(4, 4);
    std::fill(white.pixels.begin(), white.pixels.end(), 255);
    return white;
}

// A particle: falls off smoothly from the centre to the rim.
RgbaImage DotPicture() {
    // The inner clamp keeps the corners, where r is above 1, from taking the root of a negative
    // number. At r = 0.75 the alpha is 0.5.
    return RoundPicture(32, [](float r) { return std::sqrt(Mathf::Clamp01(1.0f - r)); });
}

// A contact shadow: dark across most of its width, fading out softly at the rim.
RgbaImage ShadowPicture() {
    return RoundPicture(64, [](float r) {
        // Full alpha up to r = 0.55, then a smoothstep down to 0 at the rim; halfway, at r =
        // 0.775, it is about 0.5.
        float t = Mathf::Clamp01((1.0f - r) / 0.45f);
        return t * t * (3.0f - 2.0f * t);
    });
}

}  // namespace

TextureCache::TextureCache(TextRasterizer& rasterizer, std::filesystem::path assetsDir)
    : _rasterizer(rasterizer), _assetsDir(std::move(assetsDir)) {}

void TextureCache::Init() {
    _atlas.Init(kAtlasSize);
    AddOwnPictures();
}

void TextureCache::AddOwnPictures() {
    _white = Place(WhitePicture(), _ownPictures[0]);
    // Plain colour samples the middle of the white square, away from its border.
    _white.uvMin = _white.uvMax = (_white.uvMin + _white.uvMax) * 0.5f;
    _dot = Place(DotPicture(), _ownPictures[1]);
    _shadow = Place(ShadowPicture(), _ownPictures[2]);
}

// The error code form keeps a failed lookup from throwing. The path with the extension is returned
// unchecked, so a missing file shows up only when it is opened.
std::filesystem::path TextureCache::Resolve(const std::string& name, const char* extension) const {
    std::error_code error;
    std::filesystem::path asGiven = _assetsDir / name;
    if (std::filesystem::is_regular_file(asGiven, error))
        return asGiven;
    return _assetsDir / (name + extension);
}

std::filesystem::path TextureCache::FontFile(const std::string& name) const {
    return name.empty() ? std::filesystem::path() : Resolve(name, ".ttf");
}

AtlasRegion TextureCache::Place(const RgbaImage& image, GlTexture& own) {
    if (std::optional<AtlasRegion> region = _atlas.Add(image))
        return *region;
    // Makes EndFrame compact even if the shelves are below kCompactAt. The region made here keeps
    // its default 0..1 coordinates, which cover the whole of `own`, so `own` must live as long as
    // the region.
    _overflowed = true;
    own = GlTexture(image);
    AtlasRegion whole;
    whole.texture = own.id();
    whole.width = image.width;
    whole.height = image.height;
    return whole;
}

const TextureCache::TextTexture* TextureCache::Text(std::string_view text, const TextStyle& style) {
    if (text.empty())
        return nullptr;
    std::string key = TextKey(text, style);
    auto found = _texts.find(key);
    if (found == _texts.end()) {
        RgbaImage image = _rasterizer.Render(text, style);
        // Nothing is stored for an empty image, so the same text is rasterised again on the next
        // call.
        if (image.empty())
            return nullptr;
        auto entry = std::make_unique<TextTexture>();
        entry->region = Place(image, entry->own);
        entry->lineHeight = _rasterizer.LineHeight(style);
        found = _texts.emplace(std::move(key), std::move(entry)).first;
    }
    found->second->lastUsedFrame = _frame;
    return found->second.get();
}

const AtlasRegion* TextureCache::SpriteRegion(const std::string& name) {
    SpriteEntry& entry = _spriteImages[name];
    // All three empty means the name has not been tried yet. A texture without an image marks a
    // failed read, which keeps the file from being read every frame.
    if (!entry.image && !entry.region && !entry.own) {
        entry.image = LoadImageFile(Resolve(name, ".png"));
        if (!entry.image)
            entry.own = std::make_unique<GlTexture>();  // marks the name as unreadable
    }
    if (!entry.image)
        return nullptr;
    if (!entry.region) {
        entry.own = std::make_unique<GlTexture>();
        entry.region = Place(*entry.image, *entry.own);
    }
    return &*entry.region;
}

const GlTexture* TextureCache::Sprite(const std::string& name) {
    auto found = _sprites.find(name);
    if (found == _sprites.end()) {
        std::unique_ptr<GlTexture> texture;
        if (auto image = LoadImageFile(Resolve(name, ".png")))
            texture = std::make_unique<GlTexture>(*image);
        // A null is stored for an unreadable file, so it is not read again.
        found = _sprites.emplace(name, std::move(texture)).first;
    }
    return found->second.get();
}

void TextureCache::Compact() {
    _atlas.Clear();
    // Strings are dropped whole and rasterised again on demand, while sprites keep their image and
    // lose only the region. Entries without an image are left alone, as their texture is the
    // unreadable mark.
    _texts.clear();
    for (auto& [name, entry] : _spriteImages) {
        if (entry.image) {
            entry.region.reset();
            entry.own.reset();
        }
    }
    for (GlTexture& own : _ownPictures)
        own = GlTexture();
    AddOwnPictures();
    ++_compactions;
}

void TextureCache::EndFrame() {
    std::erase_if(_texts, [this](const auto& entry) {
        // A string last used in frame 10 goes at the end of frame 131, the first with a difference
        // above 120. Its atlas space comes back only with a compaction.
        return _frame - entry.second->lastUsedFrame > kTextLifetimeFrames;
    });
    if (_overflowed || _atlas.Fill() > kCompactAt)
        Compact();
    // Cleared after Compact, because placing the own pictures again can set it too.
    _overflowed = false;
    ++_frame;
}

}  // namespace Platform::Sdl
