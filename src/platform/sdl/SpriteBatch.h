#pragma once
// The frame's textured, coloured triangles (shadows, labels, particles, trails, the UI),
// streamed to the GPU in one vertex buffer per frame.
//
// A frame goes: BeginFrame; then for each group of triangles that shares a matrix and a
// depth mode, Begin(...) and any number of Adds; then Upload, once, which sends every
// vertex of the frame in one buffer; then Draw(pass) for each pass, in the order the
// renderer wants them on screen. A pass draws its triangles in the order they were added,
// one draw call per run of triangles on the same texture (with everything in one atlas, a
// pass is usually a single call).
//
// Texture coordinates: the Adds that take an AtlasRegion map the vertices' 0..1
// coordinates into the region; a texture id of 0 means plain colour (the white region of
// SetWhite). Colours are straight (not premultiplied) alpha and multiply the texture.
// Passes blend with source alpha; a depth-tested pass tests against the scene's depth
// without writing it. A fogged pass fades toward the fog colour with the distance from
// the eye, as the lit meshes do.
//
// Memory: the vertex and run lists keep their capacity from frame to frame, and the GPU
// buffer grows to the largest frame seen; a steady frame allocates nothing.

#include <epoxy/gl.h>

#include <vector>

#include "platform/math/Math.h"
#include "platform/sdl/GlResources.h"
#include "platform/sdl/TextureAtlas.h"
#include "platform/sdl/UiGeometry.h"

namespace Platform::Sdl {

struct SpriteVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

struct Fog {
    Vector3 eye{0, 0, 0};
    Color color;
    float start = 0;
    float end = 0;  // at or below start: no fog
};

class SpriteBatch {
public:
    SpriteBatch() = default;
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    // Needs the GL context current; false (logged) when the shader does not build.
    bool Init(bool gles);

    void BeginFrame(const AtlasRegion& white);
    // Starts a pass whose positions `matrix` takes to clip space; returns its number.
    int Begin(const Matrix4& matrix, bool depthTest, bool fogged = false);
    // Whole triangles: three vertices each, texture coordinates as given.
    void Add(GLuint texture, const SpriteVertex* vertices, std::size_t count);
    // UI triangles (z = 0) with their coordinates mapped into `region`.
    void Add(const AtlasRegion& region, const std::vector<UiVertex>& vertices);
    // A quad from its centre and two half-axis vectors, the region stretched over it with
    // its top along the +up edge.
    void AddQuad(const AtlasRegion& region, const Vector3& centre, const Vector3& halfRight,
                 const Vector3& halfUp, const Color& color);
    void Upload();
    void SetFog(const Fog& fog) { _fog = fog; }
    void Draw(int pass);

    // Draw calls issued since BeginFrame, for the frame statistics.
    int DrawCalls() const { return _drawCalls; }
    std::size_t VertexCount() const { return _vertices.size(); }
    // Buffer uploads since BeginFrame (one per frame with anything to draw).
    int Uploads() const { return _uploads; }

private:
    struct Run {
        GLuint texture;
        GLint first;
        GLsizei count;
    };
    struct Pass {
        Matrix4 matrix;
        bool depthTest;
        bool fogged;
        std::size_t firstRun;
        std::size_t endRun;
    };

    void Append(GLuint texture, std::size_t count);

    GlProgram _program;
    struct {
        GLint matrix, eye, fogColor, fogRange;
    } _uniforms{};
    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
    GLsizeiptr _bufferCapacity = 0;
    AtlasRegion _white;
    Fog _fog;
    std::vector<SpriteVertex> _vertices;
    std::vector<Run> _runs;
    std::vector<Pass> _passes;
    int _drawCalls = 0;
    int _uploads = 0;
};

}  // namespace Platform::Sdl
