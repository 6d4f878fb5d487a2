#pragma once
// InLevelController: the runner levels' controller — it starts each run on the first tap
// and ends it in success or failure, handing the result to the level flow.
//
// It is a scene singleton of the game scene, next to the LevelController, and serves every
// level: a runner level carries none of its own (the level flow builds the next level in
// the same frame in which it destroys the last, so a controller inside the level would
// meet the old one's instance and be refused). While enabled it listens to:
//   LevelBehaviour::Started                 for a runner level (not while the
//                                           LevelController is loading a drag race), waits
//                                           for the first PointerDown of that level:
//                                           StartGame() raises GameStarted; later taps do
//                                           nothing here, and a tap before Started does
//                                           not count;
//   PlayerController::PlayerCollidedWithBlock   EndGame(false, 0);
//   FinishLineTrigger::Success              EndGame(true, 1.5).
// EndGame(isSucces, delay) raises GameEnded(isSucces) at once, then after `delay` seconds
// of game time (a routine on this component) calls LevelComplete(isSucces, 0) on the
// LevelController's current level (without a level controller, on the first level in the
// scene). EndGame has no guard of its own: each end condition stops the car, so only one
// happens per run.
//
// GameStarted subscribers: the player car, weapon gates, shooting enemies, the camera
// switcher, the HUD. GameEnded: the HUD.
//
// No editor fields.

#include "framework/utils/Event.h"
#include "framework/utils/Singleton.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/routines/Routine.h"

namespace Brisa::Game {
class LevelController;
}  // namespace Brisa::Game

namespace Brisa::Runner {

class InLevelController : public TillerUtils::Singleton<InLevelController> {
public:
    static inline TillerUtils::Event<> GameStarted;
    // Whether the run was won.
    static inline TillerUtils::Event<bool> GameEnded;

    static constexpr float SuccessCompletionDelay = 1.5f;

    void StartGame();
    void EndGame(bool isSucces, float delay);
    bool IsWaitingForFirstTap() const { return _pointerDownToken != 0; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnSingletonAwake() override;

private:
    void Subscribe();
    void OnLevelLoaded();
    void OnPointerDown();
    Platform::Routine CompleteLevelAfter(bool isSucces, float delay);
    void CompleteLevel(bool isSucces);
    Game::LevelController* FindLevelController() const;

    bool _isAccepted = false;
    TillerUtils::EventToken _startedToken = 0;
    TillerUtils::EventToken _blockToken = 0;
    TillerUtils::EventToken _finishToken = 0;
    TillerUtils::EventToken _pointerDownToken = 0;
};

inline const Platform::ComponentType<InLevelController> kInLevelControllerComponentType{
    "InLevelController"};

}  // namespace Brisa::Runner
