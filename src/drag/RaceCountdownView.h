#pragma once
// RaceCountdownView: shows the race countdown. While active it listens to
// RaceController::TimeToStartChanged; each value pops the label up (scale 0.1 → 1 in
// 0.3 s, out-quad; 0.4 s of real time; → 0.1 in 0.1 s; hidden), reading the number, or
// "GO!" for 0 and below. Each number plays `_countAudio`, "GO!" `_goAudio` (optional clip
// paths, see PlayDragSound).
//
// Editor fields: "_timeLeftRectTransform", "_timeLeftText" (Text), "_countAudio", "_goAudio".

#include <string>

#include "drag/TextAnimator.h"
#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Brisa::Game {

class RaceCountdownView : public Platform::Behaviour {
public:
    static constexpr float PopTime = 0.3f;
    static constexpr float ShowTime = 0.4f;
    static constexpr float CloseTime = 0.1f;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void OnTimeToStartChanged(int secondsLeft);

    Platform::Ref<Platform::RectTransform> _timeLeftRectTransform;
    Platform::Ref<Platform::Text> _timeLeftText;
    std::string _countAudio;
    std::string _goAudio;
    TillerUtils::EventToken _timeToken = 0;
};

inline const Platform::ComponentType<RaceCountdownView> kRaceCountdownViewComponentType{
    "RaceCountdownView"};

}  // namespace Brisa::Game
