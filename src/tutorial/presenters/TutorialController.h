#pragma once
// TutorialController: the static facade that builds presenters, plays them and keeps the
// single active one, so that only one hand gesture shows at a time.
//
//   Play(tutorial)        refused with the warning "There is a tutorial which is currently
//                         running!" while another presenter is active (the new one is not
//                         played, the active one goes on); otherwise the presenter plays and
//                         becomes the active one until it raises Stopped.
//   StopActiveTutorial()  stops the active presenter and empties the slot; with none, the
//                         warning "There is not an active tutorial!".
// Every Play… operation builds its presenter, hands it to Play and returns it, also when
// Play refused it.
//
// The slot is emptied too when the scene's TutorialResources goes (ForgetActiveTutorial),
// so a presenter of a torn-down scene never blocks the next one. Main thread only.

#include <memory>
#include <vector>

#include "framework/utils/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/presenters/DragTutorials.h"
#include "tutorial/presenters/ITutorial.h"
#include "tutorial/presenters/TapTutorials.h"

namespace Brisa::Tutorial {

class TutorialController {
public:
    TutorialController() = delete;

    static bool IsTutorialActive() { return static_cast<bool>(_activeTutorial); }
    static const std::shared_ptr<ITutorial>& ActiveTutorial() { return _activeTutorial; }

    static void Play(const std::shared_ptr<ITutorial>& tutorial);
    static void StopActiveTutorial();

    static std::shared_ptr<UiTapTutorial> PlayUiTapTutorial(const Platform::Vector3& uiTapPos);
    static std::shared_ptr<UiTapTutorial> PlayUiTapTutorial(Platform::Transform& uiTapPoint);
    static std::shared_ptr<UiTapTutorial> PlayUiTapTutorial(TutorialHandBehaviour& hand);
    static std::shared_ptr<UiReleaseInputTutorial> PlayUiReleaseInputTutorial(
        const Platform::Vector3& uiTapPos);
    static std::shared_ptr<UiReleaseInputTutorial> PlayUiReleaseInputTutorial(
        Platform::Transform& uiTapPoint);
    static std::shared_ptr<WorldTapTutorial> PlayWorldTapTutorial(
        const Platform::Vector3& worldTapPos);
    static std::shared_ptr<WorldTapTutorial> PlayWorldTapTutorial(
        const Platform::Transform& worldTapPoint);
    static std::shared_ptr<WorldTapTutorial> PlayWorldTapTutorial(TutorialHandBehaviour& hand);
    static std::shared_ptr<UiDragTutorial> PlayUiDragTutorial(
        std::vector<Platform::Vector3> uiPath);
    static std::shared_ptr<WorldDragTutorial> PlayWorldDragTutorial(
        const std::vector<Platform::Vector3>& worldPath);
    static std::shared_ptr<WorldDragTutorial> PlayWorldDragTutorial(
        std::vector<Platform::Ref<Platform::Transform>> worldPath);
    static std::shared_ptr<PointToUiTargetTutorial> PlayPointToUiTargetTutorial(
        Platform::RectTransform& uiTargetPoint);
    static std::shared_ptr<PointToWorldTargetTutorial> PlayPointToWorldTargetTutorial(
        const Platform::Transform& worldTargetPoint);
    // A world point, despite the name.
    static std::shared_ptr<PointToWorldTargetTutorial> PlayPointToUiTargetTutorial(
        const Platform::Vector3& worldTargetPosition);
    static std::shared_ptr<SwerveTutorial> PlaySwerveTutorial(const Platform::Vector3& leftPoint,
                                                              const Platform::Vector3& rightPoint);

    // Empties the slot without stopping anything (the scene that held the hand is gone).
    static void ForgetActiveTutorial();

private:
    template <typename T, typename... Args>
    static std::shared_ptr<T> Build(Args&&... args) {
        auto tutorial = std::make_shared<T>(std::forward<Args>(args)...);
        Play(tutorial);
        return tutorial;
    }

    static inline std::shared_ptr<ITutorial> _activeTutorial;
    static inline TillerUtils::EventToken _stoppedToken = 0;
};

}  // namespace Brisa::Tutorial
