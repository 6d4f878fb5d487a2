/*
 * Turns the scene's graphics into coloured, textured triangles for the sprite batch. Prepare opens
 * a pass, settles each graphic's colour and lets AddText, AddImage or a plain rectangle fill
 * _vertices, which Emit then clips and adds to the batch. Draw uses the pass number Prepare
 * stored, so Prepare has to run first in a frame. Because _vertices is shared by all graphics, it
 * must be cleared before each one and emitted before the next.
 */
#include "platform/sdl/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Scene.h"
#include "platform/sdl/UiClip.h"
#include "platform/sdl/UiGeometry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycaster.h"

namespace Platform::Sdl {
namespace {

// Drops the depth of the corners and keeps their order, which UiQuad::At depends on.
UiQuad QuadOf(const RectTransform& rect) {
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    UiQuad quad;
    for (int i = 0; i < 4; ++i)
        quad.corners[i] = {corners[i].x, corners[i].y};
    return quad;
}

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Uses the same column rule as AlignInBox: this one lines up the rows of text inside their
// texture, while AlignInBox places the finished texture in the rectangle.
TextAlign HorizontalAlign(TextAnchor anchor) {
    switch (static_cast<int>(anchor) % 3) {
        case 0:
            return TextAlign::Left;
        case 1:
            return TextAlign::Center;
        default:
            return TextAlign::Right;
    }
}

}  // namespace

// Gathered once per Prepare so that each graphic needs only a map lookup. If several selectables
// target one graphic, the last one visited sets its tint.
std::map<const Graphic*, Color> UiRenderer::SelectableTints(const Scene& scene) {
    std::map<const Graphic*, Color> tints;
    for (Selectable* selectable : scene.FindObjectsOfType<Selectable>()) {
        if (const Graphic* target = selectable->TargetGraphic())
            tints[target] = selectable->CurrentTint();
    }
    return tints;
}

void UiRenderer::Prepare(const Scene& scene, const Vector2& viewportSize, SpriteBatch& sprites,
                         TextureCache& textures) {
    std::vector<DrawnGraphic> drawList = UiRaycaster::CollectDrawList(scene);
    // The projection takes pixels with the origin at the bottom left, matching the quads. The pass
    // is opened before the empty check so that Draw never reuses the previous frame's pass number.
    _pass =
        sprites.Begin(glm::ortho(0.0f, viewportSize.x, 0.0f, viewportSize.y, -1.0f, 1.0f), false);
    if (drawList.empty())
        return;
    std::map<const Graphic*, Color> tints = SelectableTints(scene);
    for (const DrawnGraphic& drawn : drawList) {
        const Graphic& graphic = *drawn.graphic;
        if (!graphic.GetRectTransform())
            continue;
        Color color = graphic.GetColor();
        color.a *= CanvasGroup::Resolve(graphic.GetGameObject()).alpha;
        if (auto tint = tints.find(&graphic); tint != tints.end())
            color = Multiply(color, tint->second);
        // Tested after groups and tint have both been applied, so a graphic hidden by either one
        // costs no text or sprite lookup.
        if (color.a <= 0.0f)
            continue;
        _vertices.clear();
        if (auto* text = dynamic_cast<const Text*>(&graphic)) {
            AddText(*text, color, drawn.clip, sprites, textures);
        } else if (auto* image = dynamic_cast<const Image*>(&graphic)) {
            AddImage(*image, color, drawn.clip, sprites, textures);
        } else {
            AppendRegion(_vertices, QuadOf(*graphic.GetRectTransform()), {0, 0, 1, 1}, color);
            Emit(textures.White(), drawn.clip, sprites);
        }
    }
}

void UiRenderer::Draw(SpriteBatch& sprites) {
    // The batch's counter also covers other passes, so the UI's share is the difference across
    // this one draw.
    int before = sprites.DrawCalls();
    sprites.Draw(_pass);
    _drawCalls = sprites.DrawCalls() - before;
}

void UiRenderer::Emit(const AtlasRegion& region, const Clip& clip, SpriteBatch& sprites) {
    if (!clip) {
        sprites.Add(region, _vertices);
        return;
    }
    // Clipping writes to a separate list, which may be empty when the graphic lies wholly outside
    // the window; then nothing is added.
    std::vector<UiVertex> inside = ClipTriangles(_vertices, *clip);
    if (!inside.empty())
        sprites.Add(region, inside);
}

void UiRenderer::AddImage(const Image& image, const Color& color, const Clip& clip,
                          SpriteBatch& sprites, TextureCache& textures) {
    UiQuad quad = QuadOf(*image.GetRectTransform());
    const AtlasRegion* picture =
        image.Sprite().empty() ? nullptr : textures.SpriteRegion(image.Sprite());
    Rect region{0, 0, 1, 1};
    if (picture && image.PreserveAspect()) {
        // The height is kept at 1 or more to avoid dividing by zero. A 64 x 32 sprite has aspect
        // 2, so in a square rectangle it covers the full width and the middle half of the height.
        float aspect = static_cast<float>(picture->width) / std::max(picture->height, 1);
        region = PreserveAspect({quad.Width(), quad.Height()}, aspect);
    }
    AppendImage(_vertices, quad, region, FillOf(image), color);
    Emit(picture ? *picture : textures.White(), clip, sprites);
}

void UiRenderer::AddText(const Text& text, const Color& color, const Clip& clip,
                         SpriteBatch& sprites, TextureCache& textures) {
    const RectTransform& rect = *text.GetRectTransform();
    UiQuad quad = QuadOf(rect);
    // Screen pixels per layout unit, whatever scaling the canvas and the parents apply.
    float localHeight = rect.GetRect().height;
    // A rectangle 50 units high that covers 100 pixels gives 2, so font size 14 is rendered at 28
    // pixels. Without a usable height the general UI scale stands in.
    float pixelsPerUnit = localHeight > 0 ? quad.Height() / localHeight : Screen::UiScaleFactor();

    TextStyle style;
    style.pixelSize = std::max(1, static_cast<int>(std::lround(text.FontSize() * pixelsPerUnit)));
    style.bold = text.Bold();
    style.font = textures.FontFile(text.Font());
    style.align = HorizontalAlign(text.Alignment());
    // A box narrower than a glyph would break every word apart; let such text overflow.
    int boxWidth = static_cast<int>(quad.Width());
    style.wrapWidth = boxWidth >= style.pixelSize ? boxWidth : 0;

    const TextureCache::TextTexture* texture = textures.Text(text.PlainText(), style);
    if (!texture)
        return;
    // The texture is already at screen resolution, so its own pixel size decides the region and
    // the glyphs are not stretched to the box.
    Vector2 size(texture->region.width, texture->region.height);
    Rect region = AlignInBox({quad.Width(), quad.Height()}, size, text.Alignment());
    AppendRegion(_vertices, quad, region, color);
    Emit(texture->region, clip, sprites);
}

}  // namespace Platform::Sdl
