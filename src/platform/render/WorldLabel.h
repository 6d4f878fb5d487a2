#pragma once
// Text drawn in the 3D scene at the object's position (the numbers over gates and
// blocks), in bold. `size` is the height of a line of text in world units at scale 1 (the
// object's world scale stretches it); with faceCamera the text turns to face the camera,
// otherwise it lies in the object's xy plane facing -z. The text is centred on the
// position.

#include <string>

#include "platform/render/Renderer.h"
#include "platform/resources/ComponentRegistry.h"

namespace Platform {

class WorldLabel : public Renderer {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float size() const { return _size; }
    void SetSize(float size) { _size = size; }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    bool FaceCamera() const { return _faceCamera; }
    void SetFaceCamera(bool face) { _faceCamera = face; }

    // An estimate from the character count (glyphs taken as 0.6 of the line height wide),
    // until the backend measures real glyphs; ignores rotation.
    Bounds GetBounds() const override;
    void Reflect(FieldVisitor& visitor) override;

private:
    std::string _text;
    float _size = 1;
    Color _color;
    bool _faceCamera = true;
};

inline const Platform::ComponentType<WorldLabel> kWorldLabelComponentType{"WorldLabel"};

}  // namespace Platform
