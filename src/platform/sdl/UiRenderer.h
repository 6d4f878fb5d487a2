#pragma once
// Draws the UI canvases over the 3D view, in the order UiRaycaster::CollectDrawList
// gives (canvas sorting order, then hierarchy order), with alpha blending. Prepare records
// the frame's UI as one pass of the sprite batch; Draw draws it once the batch has
// uploaded the frame.
//
// Each graphic is drawn in its colour, its alpha multiplied by the canvas groups above
// it, the whole colour by the tint of a Selectable that targets it (buttons, toggles and
// sliders show their state that way). An Image draws its sprite (a plain rectangle
// without one), filled as its fill settings say; a sliced image is drawn stretched. A
// Text draws its plain text (markup removed) at its font size times the canvas scale,
// wrapped at the rectangle's width and aligned in it. Sliders and buttons have no
// drawing of their own: their images and labels are what shows. A graphic inside a
// RectMask2D's window is cut to it (UiClip.h) before it joins the batch.

#include <map>
#include <optional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/sdl/SpriteBatch.h"
#include "platform/sdl/TextureCache.h"
#include "platform/ui/Rect.h"

namespace Platform {
class Graphic;
class Image;
class Scene;
class Text;
}  // namespace Platform

namespace Platform::Sdl {

class UiRenderer {
public:
    void Prepare(const Scene& scene, const Vector2& viewportSize, SpriteBatch& sprites,
                 TextureCache& textures);
    void Draw(SpriteBatch& sprites);

    int DrawCalls() const { return _drawCalls; }

private:
    static std::map<const Graphic*, Color> SelectableTints(const Scene& scene);
    using Clip = std::optional<Rect>;
    void AddImage(const Image& image, const Color& color, const Clip& clip, SpriteBatch& sprites,
                  TextureCache& textures);
    void AddText(const Text& text, const Color& color, const Clip& clip, SpriteBatch& sprites,
                 TextureCache& textures);
    // Hands the graphic's vertices to the batch, cut to the mask's window when there is one.
    void Emit(const AtlasRegion& region, const Clip& clip, SpriteBatch& sprites);

    std::vector<UiVertex> _vertices;  // reused for every graphic
    int _pass = -1;
    int _drawCalls = 0;
};

}  // namespace Platform::Sdl
