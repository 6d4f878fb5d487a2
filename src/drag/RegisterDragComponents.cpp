/*
 * Fills the process-wide component registry with the drag race's behaviours, pairing each class
 * with the string name that data refers to it by. It has to run before the data that uses these
 * names is loaded.
 */
#include "drag/RegisterDragComponents.h"

#include "drag/DragCameraController.h"
#include "drag/DragCarController.h"
#include "drag/DragEnemy.h"
#include "drag/DragEngineSound.h"
#include "drag/DragFinishLine.h"
#include "drag/DragProgressBar.h"
#include "drag/DragProgressController.h"
#include "drag/RaceController.h"
#include "drag/RaceCountdownView.h"
#include "drag/ShiftController.h"
#include "drag/ShiftFeedbackController.h"
#include "drag/ShiftFeedbackEffects.h"
#include "drag/TapToStartController.h"
#include "drag/TransitionButton.h"
#include "platform/resources/ComponentRegistry.h"

namespace Brisa::Game {

void RegisterDragComponents() {
    Platform::ComponentRegistry& components = Platform::ComponentRegistry::Instance();
    // One name stands for the whole list: once DragCarController is registered, a second call
    // returns here without registering anything again. Keep that entry in the list below, or the
    // check stops detecting an earlier call.
    if (components.IsRegistered("DragCarController"))
        return;
    // The string is the lookup key, independent of the C++ class name, so renaming a class must
    // leave its string as the data spells it.
    components.Register<DragCarController>("DragCarController");
    components.Register<DragEnemy>("DragEnemy");
    components.Register<DragEngineSound>("DragEngineSound");
    components.Register<RaceController>("RaceController");
    components.Register<DragFinishLine>("DragFinishLine");
    components.Register<ShiftController>("ShiftController");
    components.Register<ShiftFeedbackController>("ShiftFeedbackController");
    components.Register<ShiftFeedbackEffects>("ShiftFeedbackEffects");
    components.Register<RaceCountdownView>("RaceCountdownView");
    components.Register<DragProgressController>("DragProgressController");
    components.Register<DragProgressBar>("DragProgressBar");
    components.Register<DragCameraController>("DragCameraController");
    components.Register<TapToStartController>("TapToStartController");
    components.Register<TransitionButton>("TransitionButton");
}

}  // namespace Brisa::Game
