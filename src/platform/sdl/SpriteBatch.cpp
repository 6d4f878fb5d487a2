#include "platform/sdl/SpriteBatch.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

namespace Platform::Sdl {
namespace {

constexpr std::size_t kMaxVertices = 3 * 8192;

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 color = texture(uTexture, vUv) * vColor;
    if (color.a <= 0.0)
        discard;
    fragColor = color;
}
)";

}  // namespace

SpriteBatch::~SpriteBatch() {
    if (_vertexArray)
        glDeleteVertexArrays(1, &_vertexArray);
    if (_vertexBuffer)
        glDeleteBuffers(1, &_vertexBuffer);
}

bool SpriteBatch::Init(bool gles) {
    if (!_program.Build("sprite", kVertexShader, kFragmentShader, gles))
        return false;
    _program.Use();
    _matrixUniform = _program.Uniform("uMatrix");
    glUniform1i(_program.Uniform("uTexture"), 0);

    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, kMaxVertices * sizeof(SpriteVertex), nullptr, GL_STREAM_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
    glBindVertexArray(0);

    RgbaImage white(1, 1);
    white.pixels = {255, 255, 255, 255};
    _white = GlTexture(white);
    _vertices.reserve(kMaxVertices);
    return true;
}

void SpriteBatch::Begin(const Matrix4& matrix) {
    _matrix = matrix;
    _drawCalls = 0;
    _vertices.clear();
}

void SpriteBatch::Add(GLuint texture, const SpriteVertex* vertices, std::size_t count) {
    if (texture == 0)
        texture = _white.id();
    if (texture != _texture || _vertices.size() + count > kMaxVertices)
        Flush();
    _texture = texture;
    // A single run larger than the buffer is drawn in buffer-sized pieces of whole
    // triangles.
    while (count > kMaxVertices) {
        _vertices.assign(vertices, vertices + kMaxVertices);
        Flush();
        vertices += kMaxVertices;
        count -= kMaxVertices;
    }
    _vertices.insert(_vertices.end(), vertices, vertices + count);
}

void SpriteBatch::Add(GLuint texture, const std::vector<UiVertex>& vertices) {
    std::vector<SpriteVertex> converted;
    converted.reserve(vertices.size());
    for (const UiVertex& vertex : vertices)
        converted.push_back({{vertex.position, 0.0f}, vertex.uv, vertex.color});
    Add(texture, converted.data(), converted.size());
}

void SpriteBatch::AddQuad(GLuint texture, const Vector3& centre, const Vector3& halfRight,
                          const Vector3& halfUp, const Color& color) {
    Vector3 lowerLeft = centre - halfRight - halfUp;
    Vector3 upperLeft = centre - halfRight + halfUp;
    Vector3 upperRight = centre + halfRight + halfUp;
    Vector3 lowerRight = centre + halfRight - halfUp;
    const SpriteVertex quad[6] = {
        {lowerLeft, {0, 1}, color}, {upperLeft, {0, 0}, color},  {upperRight, {1, 0}, color},
        {lowerLeft, {0, 1}, color}, {upperRight, {1, 0}, color}, {lowerRight, {1, 1}, color},
    };
    Add(texture, quad, 6);
}

void SpriteBatch::Flush() {
    if (_vertices.empty())
        return;
    _program.Use();
    glUniformMatrix4fv(_matrixUniform, 1, GL_FALSE, glm::value_ptr(_matrix));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // Orphaning the buffer lets the driver hand out fresh memory instead of waiting for
    // the previous draw to finish with it.
    glBufferData(GL_ARRAY_BUFFER, kMaxVertices * sizeof(SpriteVertex), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, _vertices.size() * sizeof(SpriteVertex), _vertices.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    ++_drawCalls;
    _vertices.clear();
}

}  // namespace Platform::Sdl
