#pragma once
// DragProgressBar: two sliders showing how far the player's car and the opponent have got,
// fed by the level's DragProgressController.
//   - Initialize() (the in-game panel calls it each time it opens) subscribes to
//     DragProgressController::Initialized, once for the bar's life.
//   - On Initialized(controller) the bar keeps the controller and, when it is active,
//     starts updating; otherwise it waits and starts when it becomes active.
//   - While updating, every 0.01 s of game time: player slider = 1 − player share, enemy
//     slider = 1 − enemy share (world z over the road's length).
//   - Becoming inactive stops the updates and forgets the controller; the next race's
//     Initialized brings the next one. Destroying the bar unsubscribes.
//
// Editor fields: "_playerSlider", "_enemySlider" (Slider).

#include "drag/DragProgressController.h"
#include "framework/utils/Event.h"
#include "platform/core/Component.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineId.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace Brisa::Game {

class DragProgressBar : public Platform::Behaviour {
public:
    static constexpr float UpdateInterval = 0.01f;

    void Initialize();
    DragProgressController* GetController() const { return _dragProgress.Get(); }
    bool IsUpdating() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Reflect(Platform::FieldVisitor& visitor) override;

private:
    void OnProgressInitialized(DragProgressController* controller);
    void StartUpdating();
    void ShowProgress();
    Platform::Routine UpdateBar();

    Platform::Ref<Platform::Slider> _playerSlider;
    Platform::Ref<Platform::Slider> _enemySlider;
    Platform::Ref<DragProgressController> _dragProgress;
    Platform::RoutineId _updateBarRoutine;
    bool _isWaitingForActivation = false;
    bool _isInitialized = false;
    TillerUtils::EventToken _initializedToken = 0;
};

inline const Platform::ComponentType<DragProgressBar> kDragProgressBarComponentType{
    "DragProgressBar"};

}  // namespace Brisa::Game
