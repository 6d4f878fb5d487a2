#include "platform/sdl/TextureCache.h"

#include <system_error>

#include "platform/core/Log.h"

namespace Platform::Sdl {
namespace {

std::string TextKey(std::string_view text, const TextStyle& style) {
    std::string key(text);
    key += '\x1f';
    key += std::to_string(style.pixelSize) + (style.bold ? "b" : "r") + '/' +
           std::to_string(style.wrapWidth) + '/' + std::to_string(static_cast<int>(style.align)) +
           '/' + style.font.string();
    return key;
}

}  // namespace

TextureCache::TextureCache(TextRasterizer& rasterizer, std::filesystem::path assetsDir)
    : _rasterizer(rasterizer), _assetsDir(std::move(assetsDir)) {}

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

const TextureCache::TextTexture* TextureCache::Text(std::string_view text, const TextStyle& style) {
    if (text.empty())
        return nullptr;
    std::string key = TextKey(text, style);
    auto found = _texts.find(key);
    if (found == _texts.end()) {
        RgbaImage image = _rasterizer.Render(text, style);
        if (image.empty())
            return nullptr;
        auto entry = std::make_unique<TextTexture>();
        entry->texture = GlTexture(image);
        entry->lineHeight = _rasterizer.LineHeight(style);
        found = _texts.emplace(std::move(key), std::move(entry)).first;
    }
    found->second->lastUsedFrame = _frame;
    return found->second.get();
}

const GlTexture* TextureCache::Sprite(const std::string& name) {
    auto found = _sprites.find(name);
    if (found == _sprites.end()) {
        std::unique_ptr<GlTexture> texture;
        if (auto image = LoadImageFile(Resolve(name, ".png")))
            texture = std::make_unique<GlTexture>(*image);
        found = _sprites.emplace(name, std::move(texture)).first;
    }
    return found->second.get();
}

void TextureCache::EndFrame() {
    std::erase_if(_texts, [this](const auto& entry) {
        return _frame - entry.second->lastUsedFrame > kTextLifetimeFrames;
    });
    ++_frame;
}

}  // namespace Platform::Sdl
