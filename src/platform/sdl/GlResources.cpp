/*
 * Builds OpenGL programs, textures and meshes and ties them to C++ objects that own their ids. Id
 * 0 means there is nothing to free, so destructors skip it. Move construction takes the id and
 * leaves 0 behind, while move assignment swaps, so the target's old object lives until the source
 * is destroyed. Everything here, destructors included, needs the owning GL context current.
 */
#include "platform/sdl/GlResources.h"

#include <cstddef>
#include <utility>

#include "platform/core/Log.h"

namespace Platform::Sdl {
namespace {

// The body must not carry its own #version line, since that directive has to come first and is
// added here. GLSL ES gives fragment shaders no default float precision, so that prefix sets one.
// Returns 0 after logging a failure.
GLuint CompileShader(std::string_view name, GLenum stage, std::string_view body, bool gles) {
    std::string source = gles ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
    source += body;
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE)
        return shader;
    // Zero-filled, so it is a valid string even if the driver writes nothing; longer messages are
    // cut at 1023 characters.
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Debug::LogError(std::string("Shader '") + std::string(name) + "' (" +
                    (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                    ") does not compile: " + log);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

// ---- GlProgram ---------------------------------------------------------------------

GlProgram::~GlProgram() {
    if (_id)
        glDeleteProgram(_id);
}

GlProgram::GlProgram(GlProgram&& other) noexcept : _id(std::exchange(other._id, 0)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    std::swap(_id, other._id);
    return *this;
}

bool GlProgram::Build(std::string_view name, std::string_view vertexSource,
                      std::string_view fragmentSource, bool gles) {
    // Both stages compile before either result is checked, so errors in both are logged in one
    // attempt.
    GLuint vertex = CompileShader(name, GL_VERTEX_SHADER, vertexSource, gles);
    GLuint fragment = CompileShader(name, GL_FRAGMENT_SHADER, fragmentSource, gles);
    if (!vertex || !fragment) {
        // glDeleteShader ignores 0, so this frees just the stage that did compile, if any.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // The shaders stay attached, so OpenGL only marks them and frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Debug::LogError(std::string("Shader '") + std::string(name) + "' does not link: " + log);
        glDeleteProgram(program);
        return false;
    }
    // The old program is replaced only after a successful link; a failed Build leaves it usable.
    if (_id)
        glDeleteProgram(_id);
    _id = program;
    return true;
}

// ---- GlTexture ---------------------------------------------------------------------

namespace {

// Leaves the new texture bound to the active unit.
void CreateTexture(GLuint& id, int width, int height, const void* pixels) {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The default minifying filter expects mipmaps; with only level 0 uploaded the texture would
    // be incomplete and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping stops linear filtering at an edge from blending in texels of the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

GlTexture::GlTexture(const RgbaImage& image) : _width(image.width), _height(image.height) {
    CreateTexture(_id, _width, _height, image.pixels.data());
}

GlTexture::GlTexture(int width, int height) : _width(width), _height(height) {
    // An image is uploaded instead of a null pointer, which would leave the texture's contents
    // undefined.
    RgbaImage clear(width, height);
    CreateTexture(_id, _width, _height, clear.pixels.data());
}

// The rectangle must lie inside the texture: at width 256, an image 64 wide fits up to x = 192.
// Beyond that OpenGL raises an error and changes nothing. The texture stays bound afterwards.
void GlTexture::Update(int x, int y, const RgbaImage& image) const {
    glBindTexture(GL_TEXTURE_2D, _id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
}

GlTexture::~GlTexture() {
    if (_id)
        glDeleteTextures(1, &_id);
}

GlTexture::GlTexture(GlTexture&& other) noexcept
    : _id(std::exchange(other._id, 0)), _width(other._width), _height(other._height) {}

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
    std::swap(_id, other._id);
    std::swap(_width, other._width);
    std::swap(_height, other._height);
    return *this;
}

// ---- GlMesh ------------------------------------------------------------------------

GlMesh::GlMesh(const MeshData& data) : _indexCount(static_cast<GLsizei>(data.indices.size())) {
    glGenVertexArrays(1, &_vertexArray);
    // Bound before the buffers, because the vertex array records the index buffer binding and the
    // attribute layout set below.
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // OpenGL copies the data, so the MeshData need not outlive the constructor.
    glBufferData(GL_ARRAY_BUFFER, data.vertices.size() * sizeof(MeshVertex), data.vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, data.indices.size() * sizeof(std::uint32_t),
                 data.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    // Each attribute remembers the buffer bound to GL_ARRAY_BUFFER at this call. Locations 0 to 3
    // carry position, normal, uv and colour, and the shaders' inputs must use the same numbers.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    // Unbound so that a later index buffer binding does not overwrite the one recorded here.
    glBindVertexArray(0);
}

void GlMesh::Release() {
    if (_vertexArray)
        glDeleteVertexArrays(1, &_vertexArray);
    if (_vertexBuffer)
        glDeleteBuffers(1, &_vertexBuffer);
    if (_indexBuffer)
        glDeleteBuffers(1, &_indexBuffer);
    // Zeroed ids make a second Release harmless.
    _vertexArray = _vertexBuffer = _indexBuffer = 0;
}

GlMesh::~GlMesh() {
    Release();
}

GlMesh::GlMesh(GlMesh&& other) noexcept
    : _vertexArray(std::exchange(other._vertexArray, 0)),
      _vertexBuffer(std::exchange(other._vertexBuffer, 0)),
      _indexBuffer(std::exchange(other._indexBuffer, 0)),
      _indexCount(other._indexCount) {}

GlMesh& GlMesh::operator=(GlMesh&& other) noexcept {
    std::swap(_vertexArray, other._vertexArray);
    std::swap(_vertexBuffer, other._vertexBuffer);
    std::swap(_indexBuffer, other._indexBuffer);
    std::swap(_indexCount, other._indexCount);
    return *this;
}

void GlMesh::Draw() const {
    glBindVertexArray(_vertexArray);
    // The null pointer is a byte offset of 0 into the recorded index buffer. The count is in
    // indices, so 12 triangles take 36. The caller sets the program beforehand, and the vertex
    // array stays bound.
    glDrawElements(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace Platform::Sdl
