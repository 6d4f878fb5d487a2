#pragma once
// The HUD's experience bar: the fill shows the progress toward the next car level, the two
// images show the current and the next car's icons (the last car's for both at the top).
//
// While active it redraws the bar on ExperienceChanged and the icons, then the bar, on
// LevelChanged; it draws once on activation, or as soon as the item holders' tables are
// ready. The bar starts hidden; the in-game panel shows it while a runner level plays.
//
// Editor fields: "_visuals" (GameObject), "_experienceFiller", "_currentCarImage",
// "_nextCarImage" (Image).

#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Graphic.h"

namespace Brisa::Game {

class ExperienceUI : public Platform::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void SetVisualsActive(bool isActive);
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void DrawBar();
    void DrawIcons();
    void DrawAll();

    Platform::Ref<Platform::GameObject> _visuals;
    Platform::Ref<Platform::Image> _experienceFiller;
    Platform::Ref<Platform::Image> _currentCarImage;
    Platform::Ref<Platform::Image> _nextCarImage;
    TillerUtils::EventToken _holdersToken = 0;
    TillerUtils::EventToken _experienceToken = 0;
    TillerUtils::EventToken _levelToken = 0;
};

inline const Platform::ComponentType<ExperienceUI> kExperienceUIComponentType{"ExperienceUI"};

}  // namespace Brisa::Game
