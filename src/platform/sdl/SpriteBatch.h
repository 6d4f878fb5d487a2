#pragma once
// Batches textured, coloured triangles (UI, text, labels, particles, trails) into one
// dynamic vertex buffer and draws them with as few calls as the textures allow: the
// batch flushes when the texture changes, when it is full and at Flush.
//
// The colour multiplies the texture; texture 0 means plain colour (a white texel).
// Colours are straight (not premultiplied) alpha. The caller sets depth and blend state.

#include <epoxy/gl.h>

#include <vector>

#include "platform/math/Math.h"
#include "platform/sdl/GlResources.h"
#include "platform/sdl/UiGeometry.h"

namespace Platform::Sdl {

struct SpriteVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

class SpriteBatch {
public:
    SpriteBatch() = default;
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    // Needs the GL context current; false (logged) when the shader does not build.
    bool Init(bool gles);

    // Starts drawing with `matrix` taking positions to clip space.
    void Begin(const Matrix4& matrix);
    // Whole triangles: three vertices each.
    void Add(GLuint texture, const SpriteVertex* vertices, std::size_t count);
    void Add(GLuint texture, const std::vector<UiVertex>& vertices);
    // A quad from its centre and two half-axis vectors, texture stretched over it with
    // v = 0 along the +up edge.
    void AddQuad(GLuint texture, const Vector3& centre, const Vector3& halfRight,
                 const Vector3& halfUp, const Color& color);
    void Flush();

    // Draw calls issued since Begin, for the frame statistics.
    int drawCalls() const { return _drawCalls; }

private:
    GlProgram _program;
    GLint _matrixUniform = -1;
    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
    GlTexture _white;
    GLuint _texture = 0;
    Matrix4 _matrix{1.0f};
    std::vector<SpriteVertex> _vertices;
    int _drawCalls = 0;
};

}  // namespace Platform::Sdl
