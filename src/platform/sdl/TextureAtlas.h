#pragma once
// One large texture that many small pictures share (rendered strings, UI sprites, the
// particle dot), so that a frame's sprites and labels draw with one texture bound and few
// draw calls.
//
// Pictures are packed on shelves: left to right along the current shelf, a new shelf
// above when a picture does not fit. Each keeps kPadding transparent pixels around it, so
// linear filtering never pulls in a neighbour. Space is not reused one picture at a time:
// Clear() forgets every region at once (the owner re-adds what it still draws), which is
// how a full atlas is compacted. A region stays valid until that Clear.
//
// Needs the GL context current from Init on.

#include <optional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/sdl/GlResources.h"
#include "platform/sdl/ImageIo.h"

namespace Platform::Sdl {

// Where a picture is: the texture and the part of it (texture coordinates, v = 0 at the
// picture's top), and the picture's size in pixels.
struct AtlasRegion {
    GLuint texture = 0;
    Vector2 uvMin{0, 0};
    Vector2 uvMax{1, 1};
    int width = 0;
    int height = 0;

    // The texture coordinate of a place in the picture given 0..1 across it.
    Vector2 Map(const Vector2& uv) const { return uvMin + (uvMax - uvMin) * uv; }
};

class TextureAtlas {
public:
    static constexpr int kPadding = 2;

    void Init(int size);
    // The picture copied in; nothing when it is empty or there is no room left.
    std::optional<AtlasRegion> Add(const RgbaImage& image);
    void Clear();

    int size() const { return _size; }
    GLuint Texture() const { return _texture.id(); }
    // The share of the texture's height taken by shelves so far, 0..1.
    float Fill() const;

private:
    GlTexture _texture;
    int _size = 0;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
    RgbaImage _padded;  // reused for every upload
};

}  // namespace Platform::Sdl
