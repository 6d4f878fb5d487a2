#pragma once
// The renderer's textures that come from content: rendered strings, sprite images, and the
// few pictures the renderer makes itself (a white texel, the soft particle dot, the blob
// of a shadow).
//
// Everything the sprite batch draws lives in one TextureAtlas: strings are rasterised
// once per (text, style) and kept while they are drawn (one not drawn for
// kTextLifetimeFrames frames is let go at EndFrame); sprite images are read once from the
// assets folder and kept in memory, so they can be packed again. When the atlas is
// kCompactAt full at the end of a frame, or a picture found no room during it, EndFrame
// compacts it: every region is dropped and what the next frame draws is packed again. So
// regions are valid until EndFrame. A picture that does not fit even then (larger than the
// atlas, or the atlas full within one frame) gets a texture of its own for as long as it
// is kept.
//
// Textures of meshes' materials (Sprite) are separate textures, since a material may tile
// or scroll its texture. A name is looked up as given, then with ".png" added. A sprite or
// font that cannot be found is reported once and drawn as plain colour (or the default
// face).

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdl/GlResources.h"
#include "platform/sdl/TextRasterizer.h"
#include "platform/sdl/TextureAtlas.h"

namespace Platform::Sdl {

class TextureCache {
public:
    static constexpr int kTextLifetimeFrames = 120;
    static constexpr int kAtlasSize = 1024;
    static constexpr float kCompactAt = 0.85f;

    struct TextTexture {
        AtlasRegion region;
        int lineHeight = 0;  // pixels from one baseline to the next
        int lastUsedFrame = 0;
        GlTexture own;  // only when the atlas had no room
    };

    TextureCache(TextRasterizer& rasterizer, std::filesystem::path assetsDir);
    // Makes the atlas and the renderer's own pictures; needs the GL context current.
    void Init();

    // Null for an empty text (or when no font could be opened). Valid until EndFrame.
    const TextTexture* Text(std::string_view text, const TextStyle& style);
    // A sprite image for the sprite batch; null when the image cannot be read. Valid
    // until EndFrame.
    const AtlasRegion* SpriteRegion(const std::string& name);
    // A sprite image as a texture of its own, for a mesh's material; null when unreadable.
    const GlTexture* Sprite(const std::string& name);
    // A white texel, the soft round particle dot, the soft blob of a shadow.
    const AtlasRegion& White() const { return _white; }
    const AtlasRegion& Dot() const { return _dot; }
    const AtlasRegion& ShadowBlob() const { return _shadow; }
    // A font name as a Text gives it, resolved under the assets folder the same way
    // ("Fonts/Title" finds Fonts/Title.ttf); empty stays empty (the default face).
    std::filesystem::path FontFile(const std::string& name) const;

    void EndFrame();
    int TextCount() const { return static_cast<int>(_texts.size()); }
    const TextureAtlas& Atlas() const { return _atlas; }
    // How often the atlas has been compacted.
    int Compactions() const { return _compactions; }

private:
    struct SpriteEntry {
        std::optional<RgbaImage> image;  // nothing: not readable
        std::optional<AtlasRegion> region;
        std::unique_ptr<GlTexture> own;
    };

    std::filesystem::path Resolve(const std::string& name, const char* extension) const;
    // The atlas region of the picture, or else `own` made for it.
    AtlasRegion Place(const RgbaImage& image, GlTexture& own);
    void AddOwnPictures();
    void Compact();

    TextRasterizer& _rasterizer;
    std::filesystem::path _assetsDir;
    TextureAtlas _atlas;
    AtlasRegion _white, _dot, _shadow;
    std::map<std::string, std::unique_ptr<TextTexture>, std::less<>> _texts;
    std::map<std::string, SpriteEntry> _spriteImages;
    std::map<std::string, std::unique_ptr<GlTexture>> _sprites;  // null: not readable
    GlTexture _ownPictures[3];
    bool _overflowed = false;
    int _compactions = 0;
    int _frame = 0;
};

}  // namespace Platform::Sdl
