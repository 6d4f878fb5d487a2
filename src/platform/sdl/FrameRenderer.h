#pragma once
// One frame's drawing: the 3D scene, then the UI canvases over it, into the current GL
// framebuffer. Owns every GL object it draws with, so it must be destroyed while its
// context is still alive (FrontEnd sees to the order).
//
// A frame is recorded before anything is drawn: the scene and the UI add their sprites,
// labels, shadows and particles to one SpriteBatch (pictures from one texture atlas), the
// batch uploads them in a single vertex buffer, and then the passes are drawn in screen
// order.

#include <filesystem>
#include <memory>

#include "platform/math/Math.h"
#include "platform/sdl/ImageIo.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SpriteBatch.h"
#include "platform/sdl/TextRasterizer.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/UiRenderer.h"

namespace Platform {
class Scene;
}

namespace Platform::Sdl {

class FrameRenderer {
public:
    // With the GL context current. Fonts come from <assets>/fonts. Null (logged) when a
    // shader does not build.
    static std::unique_ptr<FrameRenderer> Create(bool gles, const std::filesystem::path& assetsDir);

    void Render(const Scene& scene, const Vector2& viewportSize);
    // The framebuffer as drawn so far, top row first, alpha forced opaque. Read it before
    // the buffers are swapped.
    RgbaImage ReadPixels(const Vector2& viewportSize) const;

    int LastDrawCalls() const { return _drawCalls; }
    const SpriteBatch& GetSprites() const { return _sprites; }
    const TextureCache& Textures() const { return _textures; }

private:
    explicit FrameRenderer(const std::filesystem::path& assetsDir);

    TextRasterizer _rasterizer;
    TextureCache _textures;
    SpriteBatch _sprites;
    SceneRenderer _scene;
    UiRenderer _ui;
    int _drawCalls = 0;
};

}  // namespace Platform::Sdl
