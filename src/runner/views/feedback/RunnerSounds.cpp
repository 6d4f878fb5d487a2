#include "runner/views/feedback/RunnerSounds.h"

#include <utility>

#include "drag/RaceController.h"
#include "flow/SoundController.h"
#include "flow/level/LevelBehaviour.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "runner/controllers/InLevelController.h"

namespace Brisa::Runner {

void RunnerSounds::Awake() {
    auto& source = GetGameObject().AddComponent<Platform::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetLoop(true);
    _musicSource = &source;
}

void RunnerSounds::OnEnable() {
    _startedToken = Game::LevelBehaviour::Started.Add([this] { StartMusic(); });
    _gameStartedToken = InLevelController::GameStarted.Add([this] { StopMusic(); });
    _countdownToken = Game::RaceController::TimeToStartChanged.Add([this](int) { StopMusic(); });
    _completedToken = Game::LevelBehaviour::Completed.Add([this](bool won) { OnCompleted(won); });
}

void RunnerSounds::OnDisable() {
    Game::LevelBehaviour::Started.Remove(std::exchange(_startedToken, 0));
    InLevelController::GameStarted.Remove(std::exchange(_gameStartedToken, 0));
    Game::RaceController::TimeToStartChanged.Remove(std::exchange(_countdownToken, 0));
    Game::LevelBehaviour::Completed.Remove(std::exchange(_completedToken, 0));
    StopMusic();
}

void RunnerSounds::StartMusic() {
    Game::SoundController* player = Game::SoundController::Instance();
    Platform::AudioClip* clip = _music.Load();
    if (!_musicSource || !clip || !player || !player->IsOn())
        return;
    _musicSource->SetClip(clip);
    _musicSource->SetVolume(_music.volume);
    _musicSource->Play();
}

void RunnerSounds::StopMusic() {
    if (_musicSource && _musicSource->IsPlaying())
        _musicSource->Stop();
}

void RunnerSounds::OnCompleted(bool isSuccess) {
    StopMusic();
    (isSuccess ? _levelWon : _levelLost).Play();
}

void RunnerSounds::Reflect(Platform::FieldVisitor& visitor) {
    Platform::Field(visitor, "_music", _music);
    Platform::Field(visitor, "_levelWon", _levelWon);
    Platform::Field(visitor, "_levelLost", _levelLost);
}

}  // namespace Brisa::Runner
