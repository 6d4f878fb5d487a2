#pragma once
// The renderer's textures that come from content: rendered strings and sprite images.
//
// Strings are rasterised once per (text, style) and kept while they are drawn; one not
// drawn for kTextLifetimeFrames frames is let go at EndFrame, so a counter that changes
// every frame does not pile up textures. Sprites are read once from the assets folder
// and kept; a name is looked up as given, then with ".png" added. A sprite or font that
// cannot be found is reported once and drawn as plain colour (or the default face).

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sdl/GlResources.h"
#include "platform/sdl/TextRasterizer.h"

namespace Platform::Sdl {

class TextureCache {
public:
    static constexpr int kTextLifetimeFrames = 120;

    struct TextTexture {
        GlTexture texture;
        int lineHeight = 0;  // pixels from one baseline to the next
        int lastUsedFrame = 0;
    };

    TextureCache(TextRasterizer& rasterizer, std::filesystem::path assetsDir);

    // Null for an empty text (or when no font could be opened). Valid until EndFrame.
    const TextTexture* Text(std::string_view text, const TextStyle& style);
    // Null when the image cannot be read.
    const GlTexture* Sprite(const std::string& name);
    // A font name as a Text gives it, resolved under the assets folder the same way
    // ("Fonts/Title" finds Fonts/Title.ttf); empty stays empty (the default face).
    std::filesystem::path FontFile(const std::string& name) const;

    void EndFrame();
    int textCount() const { return static_cast<int>(_texts.size()); }

private:
    std::filesystem::path Resolve(const std::string& name, const char* extension) const;

    TextRasterizer& _rasterizer;
    std::filesystem::path _assetsDir;
    std::map<std::string, std::unique_ptr<TextTexture>, std::less<>> _texts;
    std::map<std::string, std::unique_ptr<GlTexture>> _sprites;  // null: not readable
    int _frame = 0;
};

}  // namespace Platform::Sdl
