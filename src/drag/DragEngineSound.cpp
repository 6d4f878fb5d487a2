/*
 * Turns race events and the gauge's needle into a looping engine note. The subscriptions live only
 * between enable and disable, and they start and stop the loop. While it plays, each frame derives
 * the pitch from the gauge again.
 */
#include "drag/DragEngineSound.h"

#include <algorithm>

#include "drag/RaceController.h"
#include "drag/ShiftController.h"
#include "flow/level/LevelBehaviour.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"

namespace Brisa::Game {

void DragEngineSound::Awake() {
    _loop.AttachTo(GetGameObject());
}

void DragEngineSound::OnEnable() {
    using TillerUtils::Subscription;
    _countdown =
        Subscription::To(RaceController::TimeToStartChanged, [this](int) { StartEngine(); });
    _completed = Subscription::To(RaceController::RaceCompleted, [this] { StopEngine(); });
    _levelStarted = Subscription::To(LevelBehaviour::Started, [this] { StopEngine(); });
}

void DragEngineSound::OnDisable() {
    _countdown.Reset();
    _completed.Reset();
    _levelStarted.Reset();
    StopEngine();
}

void DragEngineSound::StartEngine() {
    // Every count of the countdown arrives here, so this check keeps a running loop from
    // restarting; if the loop did not start, the next count tries again.
    if (!IsPlaying())
        _loop.Start(_engine, _idlePitch);
}

void DragEngineSound::StopEngine() {
    _loop.Stop();
}

void DragEngineSound::Update() {
    if (!IsPlaying())
        return;
    const float pitch = PitchForNeedle();
    if (pitch != _loop.Source()->Pitch())
        _loop.Source()->SetPitch(pitch);
}

float DragEngineSound::PitchForNeedle() const {
    const ShiftController* gauge = _shiftController.Get();
    // This also keeps a zero scale out of the division below.
    if (!gauge || gauge->GetMaxRPM() <= 0.0f)
        return _idlePitch;
    const float share = std::clamp(gauge->GetNeedleDeflection() / gauge->GetMaxRPM(), 0.0f, 1.0f);
    // With pitches 0.7 and 1.8, a needle at half scale gives 0.7 + 1.1 × 0.5 = 1.25.
    return _idlePitch + (_topPitch - _idlePitch) * share;
}

void DragEngineSound::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_shiftController", _shiftController);
    Platform::Field(visitor, "_engine", _engine);
    Platform::Field(visitor, "_idlePitch", _idlePitch);
    Platform::Field(visitor, "_topPitch", _topPitch);
}

}  // namespace Brisa::Game
