/*
 * Collects a frame's triangles in one CPU vertex list and replays them from a single GPU buffer.
 * The Adds push vertices and hand the count to Append, which extends or opens a run in the newest
 * pass; a pass is a half-open range of run indices, and a run is a range of vertices. A pass
 * therefore stops growing at the next Begin. Draw reads the uploaded buffer and not the list, so
 * Upload has to come after the last Add and before the first Draw.
 */
#include "platform/sdl/SpriteBatch.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

namespace Platform::Sdl {
namespace {

constexpr std::size_t kInitialVertices = 3 * 4096;

// Fog is worked out per vertex from the distance to the eye: with a range of 10 to 30, a vertex 15
// away gets (15 - 10) / 20 = 0.25. A span of zero or less gives 0, which also avoids the division
// by zero.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
uniform vec3 uEye;
uniform vec2 uFogRange;
out vec2 vUv;
out vec4 vColor;
out float vFog;
void main() {
    vUv = aUv;
    vColor = aColor;
    float span = uFogRange.y - uFogRange.x;
    vFog = span > 0.0 ? clamp((distance(aPosition, uEye) - uFogRange.x) / span, 0.0, 1.0) : 0.0;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// Fog blends the colour and leaves alpha alone, so a distant sprite keeps its outline.
constexpr const char* kFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
in float vFog;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec4 color = texture(uTexture, vUv) * vColor;
    if (color.a <= 0.0)
        discard;
    fragColor = vec4(mix(color.rgb, uFogColor, vFog), color.a);
}
)";

}  // namespace

// The names stay 0 until Init makes them, so nothing is deleted here for a batch that never got
// that far; otherwise the GL context must still be current.
SpriteBatch::~SpriteBatch() {
    if (_vertexArray)
        glDeleteVertexArrays(1, &_vertexArray);
    if (_vertexBuffer)
        glDeleteBuffers(1, &_vertexBuffer);
}

bool SpriteBatch::Init(bool gles) {
    if (!_program.Build("sprite", kVertexShader, kFragmentShader, gles))
        return false;
    // glUniform1i writes to the program in use, so this has to precede it. The sampler is set once
    // to unit 0, the unit on which Draw binds its textures.
    _program.Use();
    _uniforms = {_program.Uniform("uMatrix"), _program.Uniform("uEye"),
                 _program.Uniform("uFogColor"), _program.Uniform("uFogRange")};
    glUniform1i(_program.Uniform("uTexture"), 0);

    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
    glEnableVertexAttribArray(0);
    // Each pointer call records the buffer bound at this moment in the vertex array. Upload later
    // resizes the same buffer name, so the layout needs no second setup.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
    glBindVertexArray(0);
    _vertices.reserve(kInitialVertices);
    return true;
}

void SpriteBatch::BeginFrame(const AtlasRegion& white) {
    _white = white;
    _vertices.clear();
    _runs.clear();
    _passes.clear();
    _drawCalls = 0;
    _uploads = 0;
}

int SpriteBatch::Begin(const Matrix4& matrix, bool depthTest, bool fogged) {
    // The pass starts empty: both run indices are the current run count, and Append moves the end.
    _passes.push_back({matrix, depthTest, fogged, _runs.size(), _runs.size()});
    return static_cast<int>(_passes.size()) - 1;
}

// Records the `count` vertices just pushed at the end of _vertices, so callers push first. Adding
// 6 vertices on texture 5, 6 more on 5 and then 3 on 7 gives the runs {5, 0, 12} and {7, 12, 3}.
void SpriteBatch::Append(GLuint texture, std::size_t count) {
    // Triangles added before any Begin go into an identity pass, number 0, so their positions are
    // taken as clip space.
    if (_passes.empty())
        Begin(Matrix4(1.0f), false);
    Pass& pass = _passes.back();
    const auto first = static_cast<GLint>(_vertices.size() - count);
    // The first test keeps a new pass from extending the last run of the pass before it, which
    // would draw these triangles with that pass's matrix.
    if (pass.endRun > pass.firstRun && _runs.back().texture == texture) {
        _runs.back().count += static_cast<GLsizei>(count);
        return;
    }
    _runs.push_back({texture, first, static_cast<GLsizei>(count)});
    pass.endRun = _runs.size();
}

void SpriteBatch::Add(GLuint texture, const SpriteVertex* vertices, std::size_t count) {
    if (count == 0)
        return;
    const std::size_t start = _vertices.size();
    // `vertices` must not point into _vertices itself, since the insert may move that storage.
    _vertices.insert(_vertices.end(), vertices, vertices + count);
    if (texture == 0) {
        texture = _white.texture;
        for (std::size_t i = start; i < _vertices.size(); ++i)
            _vertices[i].uv = _white.uvMin;
    }
    Append(texture, count);
}

void SpriteBatch::Add(const AtlasRegion& region, const std::vector<UiVertex>& vertices) {
    if (vertices.empty())
        return;
    const AtlasRegion& used = region.texture ? region : _white;
    for (const UiVertex& vertex : vertices)
        _vertices.push_back({{vertex.position, 0.0f}, used.Map(vertex.uv), vertex.color});
    Append(used.texture, vertices.size());
}

void SpriteBatch::AddQuad(const AtlasRegion& region, const Vector3& centre,
                          const Vector3& halfRight, const Vector3& halfUp, const Color& color) {
    const AtlasRegion& used = region.texture ? region : _white;
    Vector3 lowerLeft = centre - halfRight - halfUp;
    Vector3 upperLeft = centre - halfRight + halfUp;
    Vector3 upperRight = centre + halfRight + halfUp;
    Vector3 lowerRight = centre + halfRight - halfUp;
    // v = 0 is the picture's top, so the upper corners take it. The two triangles share the
    // diagonal from lower left to upper right.
    Vector2 topLeft = used.Map({0, 0}), topRight = used.Map({1, 0});
    Vector2 bottomLeft = used.Map({0, 1}), bottomRight = used.Map({1, 1});
    const SpriteVertex quad[6] = {
        {lowerLeft, bottomLeft, color}, {upperLeft, topLeft, color},
        {upperRight, topRight, color},  {lowerLeft, bottomLeft, color},
        {upperRight, topRight, color},  {lowerRight, bottomRight, color},
    };
    _vertices.insert(_vertices.end(), quad, quad + 6);
    Append(used.texture, 6);
}

void SpriteBatch::Upload() {
    if (_vertices.empty())
        return;
    const auto bytes = static_cast<GLsizeiptr>(_vertices.size() * sizeof(SpriteVertex));
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // Growing at least twofold keeps resizes rare: from 1000 bytes, a need of 1200 gives 2000 and
    // a need of 2500 gives 2500.
    if (bytes > _bufferCapacity)
        _bufferCapacity = std::max(bytes, 2 * _bufferCapacity);
    // A fresh store for this frame's vertices, so the driver never waits for the last
    // frame's draws to finish with the old one.
    glBufferData(GL_ARRAY_BUFFER, _bufferCapacity, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, _vertices.data());
    ++_uploads;
}

void SpriteBatch::Draw(int index) {
    if (index < 0 || index >= static_cast<int>(_passes.size()))
        return;
    const Pass& pass = _passes[static_cast<std::size_t>(index)];
    if (pass.endRun == pass.firstRun)
        return;
    _program.Use();
    glUniformMatrix4fv(_uniforms.matrix, 1, GL_FALSE, glm::value_ptr(pass.matrix));
    glUniform3fv(_uniforms.eye, 1, glm::value_ptr(_fog.eye));
    glUniform3f(_uniforms.fogColor, _fog.color.r, _fog.color.g, _fog.color.b);
    // Equal ends make the shader's span 0, so an unfogged pass can use the same program.
    glUniform2f(_uniforms.fogRange, pass.fogged ? _fog.start : 0.0f, pass.fogged ? _fog.end : 0.0f);
    glEnable(GL_BLEND);
    // Alpha takes GL_ONE for its source so that the target's alpha gathers coverage:
    // half-transparent over opaque gives 0.5 + 1 * 0.5 = 1, where source alpha would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    if (pass.depthTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_vertexArray);
    for (std::size_t i = pass.firstRun; i < pass.endRun; ++i) {
        glBindTexture(GL_TEXTURE_2D, _runs[i].texture);
        glDrawArrays(GL_TRIANGLES, _runs[i].first, _runs[i].count);
        ++_drawCalls;
    }
    // Depth writes go back on because a depth clear obeys this mask as well. Blending and the
    // depth test stay as this pass set them.
    glDepthMask(GL_TRUE);
}

}  // namespace Platform::Sdl
