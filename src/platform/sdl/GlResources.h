#pragma once
// Small owners of OpenGL objects: a shader program, a texture and an uploaded mesh. Each
// deletes its object when it goes, so they must go before the GL context does. They are
// move-only. The shader sources are written once for both GL 3.3 core and GLES 3.0: the
// version line (and the precision GLES needs) is put in front here.

#include <epoxy/gl.h>

#include <string>
#include <string_view>

#include "platform/math/Math.h"
#include "platform/sdl/ImageIo.h"
#include "platform/sdl/PrimitiveGeometry.h"

namespace Platform::Sdl {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;

    // Compiles and links; on failure logs the compiler's message under `name` and stays
    // invalid. Attribute locations are fixed by the sources' layout qualifiers.
    bool Build(std::string_view name, std::string_view vertexSource,
               std::string_view fragmentSource, bool gles);
    bool valid() const { return _id != 0; }
    void Use() const { glUseProgram(_id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

private:
    GLuint _id = 0;
};

class GlTexture {
public:
    GlTexture() = default;
    // Uploads the image (top row first, so v = 0 is its top), filtered linearly and
    // clamped at the edges.
    explicit GlTexture(const RgbaImage& image);
    // An empty (transparent) texture of that size, to be filled with Update.
    GlTexture(int width, int height);
    ~GlTexture();
    GlTexture(GlTexture&& other) noexcept;
    GlTexture& operator=(GlTexture&& other) noexcept;

    // Writes `image` with its top-left corner at pixel (x, y) of the texture.
    void Update(int x, int y, const RgbaImage& image) const;

    GLuint id() const { return _id; }
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    GLuint _id = 0;
    int _width = 0;
    int _height = 0;
};

// A static mesh in its own vertex array: position at location 0, normal at 1, uv at 2,
// colour at 3.
class GlMesh {
public:
    GlMesh() = default;
    explicit GlMesh(const MeshData& data);
    ~GlMesh();
    GlMesh(GlMesh&& other) noexcept;
    GlMesh& operator=(GlMesh&& other) noexcept;

    void Draw() const;

private:
    void Release();
    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
    GLuint _indexBuffer = 0;
    GLsizei _indexCount = 0;
};

}  // namespace Platform::Sdl
