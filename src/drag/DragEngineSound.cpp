#include "drag/DragEngineSound.h"

#include <algorithm>
#include <utility>

#include "drag/RaceController.h"
#include "drag/ShiftController.h"
#include "flow/SoundController.h"
#include "flow/level/LevelBehaviour.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"

namespace Brisa::Game {

void DragEngineSound::Awake() {
    auto& source = GetGameObject().AddComponent<Platform::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetLoop(true);
    _source = &source;
}

void DragEngineSound::OnEnable() {
    _countdownToken = RaceController::TimeToStartChanged.Add([this](int) { StartEngine(); });
    _completedToken = RaceController::RaceCompleted.Add([this] { StopEngine(); });
    _levelStartedToken = LevelBehaviour::Started.Add([this] { StopEngine(); });
}

void DragEngineSound::OnDisable() {
    RaceController::TimeToStartChanged.Remove(std::exchange(_countdownToken, 0));
    RaceController::RaceCompleted.Remove(std::exchange(_completedToken, 0));
    LevelBehaviour::Started.Remove(std::exchange(_levelStartedToken, 0));
    StopEngine();
}

void DragEngineSound::StartEngine() {
    const SoundController* player = SoundController::Instance();
    Platform::AudioClip* clip = _engine.Load();
    if (IsPlaying() || !_source || !clip || !player || !player->IsOn())
        return;
    _source->SetClip(clip);
    _source->SetVolume(_engine.volume);
    _source->SetPitch(_idlePitch);
    _source->Play();
}

void DragEngineSound::StopEngine() {
    if (IsPlaying())
        _source->Stop();
}

void DragEngineSound::Update() {
    if (!IsPlaying())
        return;
    const float pitch = PitchForNeedle();
    if (pitch != _source->Pitch())
        _source->SetPitch(pitch);
}

float DragEngineSound::PitchForNeedle() const {
    const ShiftController* gauge = _shiftController.Get();
    if (!gauge || gauge->GetMaxRPM() <= 0.0f)
        return _idlePitch;
    const float share = std::clamp(gauge->GetNeedleDeflection() / gauge->GetMaxRPM(), 0.0f, 1.0f);
    return _idlePitch + (_topPitch - _idlePitch) * share;
}

void DragEngineSound::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_shiftController", _shiftController);
    Platform::Field(visitor, "_engine", _engine);
    Platform::Field(visitor, "_idlePitch", _idlePitch);
    Platform::Field(visitor, "_topPitch", _topPitch);
}

}  // namespace Brisa::Game
