#pragma once
// A light for the backend: a directional light shines along the object's forward (+z)
// from infinitely far; a point light shines from the object's position out to `range`.
// The colour is multiplied by the intensity.

#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"
#include "platform/math/Math.h"
#include "platform/resources/ComponentRegistry.h"

namespace Platform {

enum class LightType { Directional = 0, Point = 1 };
inline constexpr EnumName kLightTypeNames[] = {{"Directional", LightType::Directional},
                                               {"Point", LightType::Point}};
constexpr EnumNames EnumFieldNames(LightType) {
    return kLightTypeNames;
}

class Light : public Behaviour {
public:
    LightType type() const { return _type; }
    void SetType(LightType type) { _type = type; }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    float Range() const { return _range; }
    void SetRange(float range) { _range = range; }

    void Reflect(FieldVisitor& visitor) override;

private:
    LightType _type = LightType::Directional;
    Color _color;
    float _intensity = 1;
    float _range = 10;
};

inline const Platform::ComponentType<Light> kLightComponentType{"Light"};

}  // namespace Platform
