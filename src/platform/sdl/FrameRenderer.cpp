/*
 * Ties the scene and UI passes to one sprite batch and one texture cache: both record, a single
 * upload follows, then both draw.
 */
#include "platform/sdl/FrameRenderer.h"

namespace Platform::Sdl {

// _rasterizer is declared before _textures, so it already exists when the cache is given it.
FrameRenderer::FrameRenderer(const std::filesystem::path& assetsDir)
    : _rasterizer(assetsDir / "fonts" / "DejaVuSans.ttf",
                  assetsDir / "fonts" / "DejaVuSans-Bold.ttf"),
      _textures(_rasterizer, assetsDir) {}

std::unique_ptr<FrameRenderer> FrameRenderer::Create(bool gles,
                                                     const std::filesystem::path& assetsDir) {
    std::unique_ptr<FrameRenderer> renderer(new FrameRenderer(assetsDir));
    // On failure the unique_ptr destroys the partly initialised renderer, so the context must
    // still be current.
    if (!renderer->_sprites.Init(gles) || !renderer->_scene.Init(gles))
        return nullptr;
    renderer->_textures.Init();
    return renderer;
}

void FrameRenderer::Render(const Scene& scene, const Vector2& viewportSize) {
    _sprites.BeginFrame(_textures.White());
    _scene.Prepare(scene, viewportSize, _sprites, _textures);
    _ui.Prepare(scene, viewportSize, _sprites, _textures);
    _sprites.Upload();
    _scene.Draw(viewportSize, _sprites, _textures);
    _ui.Draw(_sprites);
    _textures.EndFrame();
    _drawCalls = _scene.DrawCalls() + _ui.DrawCalls();
    glBindVertexArray(0);
}

RgbaImage FrameRenderer::ReadPixels(const Vector2& viewportSize) const {
    RgbaImage image(static_cast<int>(viewportSize.x), static_cast<int>(viewportSize.y));
    // Rows are read without padding, and OpenGL delivers the bottom one first, hence the flip.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    FlipRows(image);
    // Byte 3 of each pixel is alpha, which blending can leave below 255.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4)
        image.pixels[i] = 255;
    return image;
}

}  // namespace Platform::Sdl
