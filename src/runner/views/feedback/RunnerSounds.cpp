/*
 * Switches a music loop on and off from level events and closes a level with a won or lost jingle.
 * Four Subscription members hold the handlers between OnEnable and OnDisable, and these all act
 * through StartMusic or StopMusic.
 */
#include "runner/views/feedback/RunnerSounds.h"

#include "drag/RaceController.h"
#include "flow/level/LevelBehaviour.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "runner/controllers/InLevelController.h"

namespace Brisa::Runner {

void RunnerSounds::Awake() {
    // The loop gets its host object here, before OnEnable subscribes the handler that can start
    // it.
    _musicLoop.AttachTo(GetGameObject());
}

void RunnerSounds::OnEnable() {
    using TillerUtils::Subscription;
    _started = Subscription::To(Game::LevelBehaviour::Started, [this] { StartMusic(); });
    _gameStarted = Subscription::To(InLevelController::GameStarted, [this] { StopMusic(); });
    // The countdown number is ignored, so the music stops at whichever value is announced first.
    _countdown =
        Subscription::To(Game::RaceController::TimeToStartChanged, [this](int) { StopMusic(); });
    _completed =
        Subscription::To(Game::LevelBehaviour::Completed, [this](bool won) { OnCompleted(won); });
}

void RunnerSounds::OnDisable() {
    _started.Reset();
    _gameStarted.Reset();
    _countdown.Reset();
    _completed.Reset();
    // With the handlers gone no later event could end the loop, so it has to stop here.
    StopMusic();
}

void RunnerSounds::StartMusic() {
    _musicLoop.Start(_music);
}

void RunnerSounds::StopMusic() {
    _musicLoop.Stop();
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
