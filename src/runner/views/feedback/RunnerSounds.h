#pragma once
// RunnerSounds: the sounds of a level as a whole, on one object of the game scene — a music
// loop while a level waits for its first tap (the start screen), and a jingle when the
// level ends.
//
//   LevelBehaviour::Started      the music starts, looping, when the sound switch is on;
//   InLevelController::GameStarted  the music stops (the run has begun);
//   RaceController::TimeToStartChanged  the music stops (a drag race's countdown has begun);
//   LevelBehaviour::Completed(won)  the music stops; `_levelWon` or `_levelLost` plays.
// The music plays on an AudioSource of its own (added to this object at creation, without
// play-on-awake), because the sound player's sources cannot be stopped. Switching the sound
// off while it plays silences it with everything else (see SoundController).
//
// Editor fields: "_music" (a SoundCue; its volume applies, its pitch spread does not),
// "_levelWon", "_levelLost" (SoundCues).

#include "flow/SoundCue.h"
#include "flow/SoundLoop.h"
#include "framework/utils/Subscription.h"
#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Runner {

class RunnerSounds : public Platform::Behaviour {
public:
    bool IsMusicPlaying() const { return _musicLoop.IsPlaying(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void StartMusic();
    void StopMusic();
    void OnCompleted(bool isSuccess);

    Game::SoundCue _music;
    Game::SoundCue _levelWon;
    Game::SoundCue _levelLost;
    Game::SoundLoop _musicLoop;
    TillerUtils::Subscription _started;
    TillerUtils::Subscription _gameStarted;
    TillerUtils::Subscription _countdown;
    TillerUtils::Subscription _completed;
};

inline const Platform::ComponentType<RunnerSounds> kRunnerSoundsComponentType{"RunnerSounds"};

}  // namespace Brisa::Runner
